#pragma once

#include "content/api/ContentTypes.h"
#include "content/db/RecordPool.h"
#include "core/text/JsonObject.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvo {

class JsonSegmentData;

// The records of a segment database file. Keys are written in the order of the fields, enumerations as integers.
// Reading overwrites the keys that the text has; the others keep their values. An empty text means no id or name.
//
// Nested records are owned by the record that holds them. They are made by the reader on whatever thread parses, or by
// the runtime content's writers, and never come from a pool, so a parsed record may be built off the main thread.

/// One lane of a fragment.
class JsonFragmentSubdivision final : public JsonObject {
public:
    SubdivisionCorridor corridor = SubdivisionCorridor::NONE;
    CoinType coinType = CoinType::NONE;
    SegmentSpeederType speederType = SegmentSpeederType::NONE;
    /// Read at generation; the writers leave it NONE.
    SubdivisionPath path = SubdivisionPath::NONE;

    Data ToData() const override;
    void FromData(const Data& record) override;
    void Reset() override { *this = JsonFragmentSubdivision(); }
};

class JsonTrapData final : public JsonObject {
public:
    int level = 0;
    /// Not read back: the reader rebuilds wide traps from their corridors.
    int size = 0;
    int modelId = 0;
    SegmentTrapType type = SegmentTrapType::NONE;
    SegmentTrapCollisionType collision = SegmentTrapCollisionType::NONE;
    std::optional<std::vector<SubdivisionCorridor>> corridors;

    Data ToData() const override;
    void FromData(const Data& record) override;
    void Reset() override { *this = JsonTrapData(); }
};

class JsonDecorData final : public JsonObject {
public:
    int level = 0;
    int modelId = 0;
    std::string name;
    /// Metres from the fragment's anchor.
    float xFromAnchor = 0;
    float yFromAnchor = 0;
    /// Degrees from the road's forward direction.
    float xRotFromForward = 0;
    float yRotFromForward = 0;
    float zRotFromForward = 0;

    Data ToData() const override;
    void FromData(const Data& record) override;
    void Reset() override { *this = JsonDecorData(); }
};

class JsonRunnerOnSegment final : public JsonObject {
public:
    RunnerType runnerType = RunnerType::NONE;
    RunnerOnSegmentTrigger trigger = RunnerOnSegmentTrigger::NONE;
    int startSectionIndex = 0;
    int endSectionIndex = 0;
    float startRatio = 0;
    float endRatio = 0;
    /// NONE runs in the centre.
    SubdivisionCorridor corridor = SubdivisionCorridor::NONE;

    Data ToData() const override;
    void FromData(const Data& record) override;
    void Reset() override { *this = JsonRunnerOnSegment(); }
};

class JsonSegmentContentFragment final : public JsonObject {
public:
    int fragmentIndex = 0;
    /// Past the last section reads as the last one.
    int sectionIndex = 0;
    /// 0 to 1 along the section.
    float sectionRatio = 0;
    /// Written false; not read.
    bool allowTrapMerge = false;
    /// Metres.
    float fragmentLength = 0;
    /// Replaced at generation by its share of the segment's.
    float difficulty = 0;
    std::string name;
    std::optional<std::vector<std::shared_ptr<JsonFragmentSubdivision>>> subdivisions;
    std::optional<std::vector<std::shared_ptr<JsonTrapData>>> traps;
    std::optional<std::vector<std::shared_ptr<JsonDecorData>>> decor;

    Data ToData() const override;
    void FromData(const Data& record) override;
    /// Keeps the difficulty, which every writer sets.
    void Reset() override;
};

/// One designed segment: its road, its content and what may follow it.
class JsonSegmentContentData final : public JsonObject {
public:
    /// Unique within one mode and level.
    std::string dbId;
    /// Written by the editing tools, not read by the game: the road chains through its own record's fields.
    std::string nextSegmentDbId;
    /// Percent.
    int nextSegmentIdProba = 0;
    /// The loader and the editors set it to the file's.
    int level = 0;
    /// 0 to 100.
    float difficulty = 0;
    /// None when the text has none; such a record is refused by the database.
    std::shared_ptr<JsonSegmentData> segment;
    std::optional<std::vector<std::shared_ptr<JsonSegmentContentFragment>>> fragments;
    std::optional<std::vector<std::shared_ptr<JsonRunnerOnSegment>>> runners;
    /// Not read: road-start records are known by their content type.
    bool isRoadInitSegment = false;
    /// Kept as read, so that the database can refuse a value that names no type.
    int contentType = 0;
    bool canMirror = true;

    SegmentContentType ContentType() const { return static_cast<SegmentContentType>(contentType); }
    bool HasKnownContentType() const;

    Data ToData() const override;
    void FromData(const Data& record) override;
    /// Keeps the id, which every writer sets.
    void Reset() override;
};

/// The root of a file.
class JsonSegmentContentDataCollection final : public JsonObject {
public:
    /// In file order. The collection lists them; whoever indexes them owns them.
    std::optional<std::vector<std::shared_ptr<JsonSegmentContentData>>> segmentContents;

    Data ToData() const override;
    void FromData(const Data& record) override;
    /// Empties the list and returns nothing anywhere.
    void Clear();
    /// Drops the list.
    void Reset() override { segmentContents.reset(); }
};

using JsonSegmentContentDataPool = RecordPool<JsonSegmentContentData>;
using JsonSegmentContentFragmentPool = RecordPool<JsonSegmentContentFragment>;
using JsonFragmentSubdivisionPool = RecordPool<JsonFragmentSubdivision>;
using JsonTrapDataPool = RecordPool<JsonTrapData>;
using JsonDecorDataPool = RecordPool<JsonDecorData>;
using JsonRunnerOnSegmentPool = RecordPool<JsonRunnerOnSegment>;

} // namespace Tarvo
