#pragma once

#include "content/api/ContentTypes.h"
#include "content/api/ISegmentContentData.h"
#include "content/db/RecordPool.h"
#include "content/fragments/SmallMap.h"
#include "core/elements/GameElement.h"
#include "core/events/IEventData.h"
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
    /// From a short or a full id, such as "JUMPABLE_GAMEOVER_1_1" or "JUMPABLE_GAMEOVER_1_1_0".
    void InitGameElement(std::string_view trapId, std::optional<std::span<const SubdivisionCorridor>> corridors);
    /// Refused for no lanes, or four or more; NONE and repeats are skipped.
    bool AddCorridors(std::optional<std::span<const SubdivisionCorridor>> corridors);
    /// In place of its lanes; refused once placed.
    bool SetCorridors(std::optional<std::span<const SubdivisionCorridor>> corridors);
    /// Refused once placed; the size goes back to 1 and the ids stay.
    void ClearCorridors();
    /// 0 to 10.
    void SetModel(int model);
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
    bool refreshFromId(std::string_view trapId);
    bool addLanes(std::optional<std::span<const SubdivisionCorridor>> lanes);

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

/// A decor item beside a fragment, placed from the fragment's centre by its offsets and rotations. Once placed its id,
/// level and model are fixed; its offsets may still move it, through its notice.
class SegmentDecorData final : public GameElement, public ISegmentDecorData {
public:
    static constexpr std::string_view EVT_DID_REFRESH_DECOR_POSITION = "EVT_DID_REFRESH_DECOR_POSITION";

    using GameElement::InitGameElement;
    /// A record whose id cannot be made goes back to its pool: test IsInit afterwards. An empty name becomes the id.
    void InitGameElement(int level, int modelId, std::string name, float xFromAnchor, float yFromAnchor,
                         float xRotFromForward, float yRotFromForward, float zRotFromForward);
    /// From an id such as "DE_1_7"; its first part may be anything.
    void InitGameElement(std::string_view fullId);
    /// An empty name is ignored.
    void SetName(std::string name);
    void SetAlignementAnchors(const Vec3& anchor, const Vec3& normal, const Vec3& roadForward, bool notify);
    // Each moves the item and, when asked, tells its objects; an unchanged value does nothing.
    void SetXDistanceFromAnchor(float distance, bool notify);
    void SetYDistanceFromAnchor(float distance, bool notify);
    void SetXRotationFromForward(float degrees, bool notify);
    void SetYRotationFromForward(float degrees, bool notify);
    void SetZRotationFromForward(float degrees, bool notify);
    void SetIsPlaced() { isPlaced = true; }
    void SetFree() { isPlaced = false; }
    /// A new record, kept until the next one; none before init.
    std::shared_ptr<JsonDecorData> GetJsonObjectMutable();
    void releaseJsonObject() { json.reset(); }

    const std::string& FullId() const override { return fullId; }
    int Level() const override { return level; }
    int ModelId() const override { return modelId; }
    const std::string& Name() const override { return name; }
    bool IsPlaced() const override { return isPlaced; }
    Vec3 Position() const override { return position; }
    Vec3 Forward() const override { return -forward; }
    Vec3 AlignementAnchor() const override { return alignementAnchor; }
    float XFromAnchor() const override { return xFromAnchor; }
    float YFromAnchor() const override { return yFromAnchor; }
    Vec3 TotalRotFromForward() const override { return totalRotFromForward; }
    float XRotFromForward() const override { return xRotFromForward; }
    float YRotFromForward() const override { return yRotFromForward; }
    float ZRotFromForward() const override { return zRotFromForward; }

    void Reset() override;

private:
    bool setFullId(std::string_view text);
    bool makeFullId();
    void refreshPositionAndForward(bool notify);
    template <class Value>
    void setIfChanged(Value& field, Value value, bool notify);

    std::string fullId;
    int level = 0;
    int modelId = 0;
    std::string name;
    bool isPlaced = false;
    Vec3 position{1, 1, 1};
    Vec3 forward = Axis::FORWARD;
    Vec3 alignementAnchor{0, 0, 0};
    Vec3 roadForward{1, 1, 1};
    Vec3 totalRotFromForward{0, 0, 0};
    float xFromAnchor = 0;
    float yFromAnchor = 0;
    float xRotFromForward = 0;
    float yRotFromForward = 0;
    float zRotFromForward = 0;
    Vec3 normal{0, 0, 0};
    std::shared_ptr<JsonDecorData> json;
};

/// The trap records' event names. Only EVT_DID_REFRESH_TRAP_POSITION is sent, by a record on itself.
struct SegmentTrapEvent : IEventData {
    static constexpr std::string_view EVT_CTR_PLACE_TRAPS_ON_SEGMENT = "EVT_CTR_PLACE_TRAPS_ON_SEGMENT";
    static constexpr std::string_view EVT_CTR_FREE_TRAPS_ON_SEGMENT = "EVT_CTR_FREE_TRAPS_ON_SEGMENT";
    static constexpr std::string_view EVT_DID_REFRESH_TRAP_POSITION = SegmentTrapData::EVT_DID_REFRESH_TRAP_POSITION;

    Handle<Object> Segment;
    Handle<Object> SegmentMesh;
    std::int64_t SegmentId = 0;
};

/// The decor records' notice.
struct SegmentDecorEvent {
    static constexpr std::string_view EVT_DID_REFRESH_DECOR_POSITION = SegmentDecorData::EVT_DID_REFRESH_DECOR_POSITION;
};

using TrapDataPool = RecordPool<SegmentTrapData>;
using DecorDataPool = RecordPool<SegmentDecorData>;

} // namespace Tarvo
