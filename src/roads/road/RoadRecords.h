#pragma once

#include "core/text/JsonObject.h"
#include "roads/api/RoadTypes.h"
#include "services/SharedPool.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tarvo {

/// One section of a road record. Its JSON keys are the field names, in this order; enumerations are integers.
class JsonSegmentSectionData : public JsonObject, public virtual Object {
public:
    SectionType type = SectionType::NONE;
    SectionGeometry geometry = SectionGeometry::NONE;
    SectionTopology topology = SectionTopology::NONE;
    /// Metres.
    float length = 0;
    /// The sideways amount of the bend, metres.
    float curver = 0;
    /// The height amount of the hill, metres.
    float hiller = 0;

    Data ToData() const override;
    void FromData(const Data& record) override;
    void Reset() override;
};

/// A segment as a list of sections: how the segment database stores designed segments and how a built segment writes
/// itself back. Its JSON keys are "dbId", "nextSegmentDbId", "nextSegmentIdProba", "segmentType" and "sections".
class JsonSegmentData : public JsonObject, public virtual Object {
public:
    std::string dbId;
    /// Empty for none.
    std::string nextSegmentDbId;
    /// Percent; a segment takes it clamped to 0..100.
    int nextSegmentIdProba = 0;
    SegmentType segmentType = SegmentType::ROAD;
    /// In road order; none when the record has no section list. Records read from text belong to this one; those put
    /// in from outside belong to whoever put them (a section keeps the one it wrote).
    std::optional<std::vector<Handle<JsonSegmentSectionData>>> sections;

    /// The sum of its sections' lengths; 0 without a section list.
    float GetTotalLength() const;

    Data ToData() const override;
    /// Reading takes no pool, so it may run on a worker; the record must not be shared meanwhile.
    void FromData(const Data& record) override;
    /// Gives the section records back to their pool and drops the list; both ids empty, chance 0, type ROAD.
    void Reset() override;

private:
    /// The section records read from text.
    std::vector<std::shared_ptr<JsonSegmentSectionData>> readSections;
};

/// The running game's records. Main thread only.
using JsonSegmentDataPool = SharedPool<JsonSegmentData>;
using JsonSegmentSectionDataPool = SharedPool<JsonSegmentSectionData>;

} // namespace Tarvo
