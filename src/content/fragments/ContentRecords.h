#pragma once

#include "content/api/ContentTypes.h"
#include "content/api/ISegmentContentData.h"
#include "content/db/RecordPool.h"
#include "content/fragments/SmallMap.h"
#include "core/elements/GameElement.h"
#include "engine/math/Math.h"

#include <optional>
#include <string>
#include <vector>

namespace Tarvo {

class JsonDecorData;
class JsonTrapData;

/// The lane offsets of every position in a fragment, in lane widths along the fragment's normal.
struct SegmentContentMath {
    static Vec3 GetSubdivisionPosition(SubdivisionCorridor corridor, const Vec3& centralPosition, const Vec3& normal,
                                       float fragmentThird);
    /// The full border when extreme; otherwise pulled in by a tenth of its offset.
    static Vec3 GetSubdivisionLeftBorder(SubdivisionCorridor corridor, const Vec3& centralPosition, const Vec3& normal,
                                         float fragmentThird, bool extreme);
    static Vec3 GetSubdivisionRightBorder(SubdivisionCorridor corridor, const Vec3& centralPosition, const Vec3& normal,
                                          float fragmentThird, bool extreme);
};

/// The ids of traps, as "JUMPABLE_GAMEOVER_1_1" and "JUMPABLE_GAMEOVER_1_1_0".
struct SegmentContentUtils {
    /// Empty when the type or the collision is NONE.
    static std::string GetTrapShortId(SegmentTrapType trapType, SegmentTrapCollisionType collisionType, int trapLevel,
                                      int trapSize);
    static std::string GetTrapLongId(SegmentTrapType trapType, SegmentTrapCollisionType collisionType, int trapLevel,
                                     int trapSize, int modelId);
    /// Empty for an empty short id.
    static std::string GetTrapLongId(std::string_view shortId, int modelId);
};

/// A closed range of fragment indices.
class SubdivisionInterval {
public:
    SubdivisionInterval(int startIndex, int endIndex)
        : StartIndex(std::min(startIndex, endIndex)), EndIndex(std::max(startIndex, endIndex)) {}

    bool IsBetween(int index) const { return StartIndex <= index && index <= EndIndex; }
    bool IsContained(int startIndex, int endIndex) const { return IsBetween(startIndex) && IsBetween(endIndex); }

    int StartIndex;
    int EndIndex;
};

/// An obstacle over one to three lanes of a fragment. A record whose ids cannot be built goes back to its pool during
/// its init: test IsInit afterwards.
class SegmentTrapData final : public GameElement, public ISegmentTrapData {
public:
    static constexpr std::string_view EVT_DID_REFRESH_TRAP_POSITION = "EVT_DID_REFRESH_TRAP_POSITION";

    using GameElement::InitGameElement;
    void InitGameElement(SegmentTrapType type, SegmentTrapCollisionType collision, int level, int modelId,
                         std::span<const SubdivisionCorridor> corridors);
    /// Refused for no lanes, or four or more; NONE and repeats are skipped.
    bool AddCorridors(std::optional<std::span<const SubdivisionCorridor>> corridors);
    std::vector<SubdivisionCorridor> GetCorridorsArray() const;
    void SetIsPlaced() { isPlaced = true; }
    void SetFree() { isPlaced = false; }
    void SetTrapPosition(const Vec3& position, const Vec3& forward) {
        trapPosition = position;
        trapForward = forward;
    }
    void SetAlignmentAnchors(const Vec3& extremeLeft, const Vec3& centerLeft, const Vec3& centerRight,
                             const Vec3& extremeRight, const Vec3& center, const Vec3& left, const Vec3& right,
                             bool dispatch);
    /// A new record, for the caller; none with an error line when it has no lanes that fit its size.
    std::shared_ptr<JsonTrapData> GetJsonObjectMutable();
    JsonObject* GetJsonObject() override;

    const std::string& ShortId() const override { return shortId; }
    const std::string& FullId() const override { return fullId; }
    Vec3 TrapPosition() const override { return trapPosition; }
    Vec3 TrapForward() const override { return trapForward; }
    Vec3 CenterAnchor() const override { return centerAnchor; }
    Vec3 LeftAnchor() const override { return leftAnchor; }
    Vec3 RightAnchor() const override { return rightAnchor; }
    Vec3 ExtremeLeftAnchor() const override { return extremeLeftAnchor; }
    Vec3 CenterLeftAnchor() const override { return centerLeftAnchor; }
    Vec3 CenterRightAnchor() const override { return centerRightAnchor; }
    Vec3 ExtremeRightAnchor() const override { return extremeRightAnchor; }
    bool HasCorridor(SubdivisionCorridor corridor) const override { return corridors.Contains(corridor); }
    int Level() const override { return level; }
    int Size() const override { return size; }
    int ModelId() const override { return modelId; }
    SegmentTrapType Type() const override { return type; }
    SegmentTrapCollisionType Collision() const override { return collision; }
    bool IsPlaced() const override { return isPlaced; }

    void Reset() override;
    void Dispose() override;

private:
    bool refreshIds();

    Vec3 trapPosition{0, 0, 0};
    Vec3 trapForward{0, 0, 0};
    Vec3 extremeLeftAnchor{0, 0, 0};
    Vec3 centerLeftAnchor{0, 0, 0};
    Vec3 centerRightAnchor{0, 0, 0};
    Vec3 extremeRightAnchor{0, 0, 0};
    Vec3 centerAnchor{0, 0, 0};
    Vec3 leftAnchor{0, 0, 0};
    Vec3 rightAnchor{0, 0, 0};
    int modelId = 0;
    std::string shortId;
    std::string fullId;
    int level = 0;
    int size = 0;
    SegmentTrapType type = SegmentTrapType::NONE;
    SegmentTrapCollisionType collision = SegmentTrapCollisionType::NONE;
    bool isPlaced = false;
    std::shared_ptr<JsonTrapData> json;
    SmallMap<SubdivisionCorridor, SubdivisionCorridor> corridors;
};

/// A decor item beside a fragment, placed from the fragment's centre lane by its offsets and rotations.
class SegmentDecorData final : public GameElement, public ISegmentDecorData {
public:
    static constexpr std::string_view EVT_DID_REFRESH_DECOR_POSITION = "EVT_DID_REFRESH_DECOR_POSITION";

    using GameElement::InitGameElement;
    void InitGameElement(int level, int modelId, std::string name, float xFromAnchor, float yFromAnchor,
                         float xRotFromForward, float yRotFromForward, float zRotFromForward);
    /// An empty name is ignored.
    void SetName(std::string name);
    const std::string& Name() const override { return name; }
    Vec3 Position() const override { return position; }
    Vec3 Forward() const override { return forward; }
    void SetAlignementAnchors(const Vec3& anchor, const Vec3& normal, const Vec3& roadForward, bool notify);
    std::shared_ptr<JsonDecorData> GetJsonObjectMutable();

    void Reset() override;

private:
    int level = 0;
    int modelId = 0;
    std::string name;
    float xFromAnchor = 0;
    float yFromAnchor = 0;
    float xRotFromForward = 0;
    float yRotFromForward = 0;
    float zRotFromForward = 0;
    Vec3 position{0, 0, 0};
    Vec3 forward = Axis::FORWARD;
};

using TrapDataPool = RecordPool<SegmentTrapData>;
using DecorDataPool = RecordPool<SegmentDecorData>;

} // namespace Tarvo
