/*
 * Holds the shape of one section and answers questions about its place by asking the segment's
 * curve, with its index selecting the spline. Init stores the values and registers with the
 * segment, which reads them back to extend the curve. Until then, and after a reset, position and
 * tangent log an error and give zero vectors.
 */
#include "roads/road/SegmentSection.h"

#include "engine/base/Log.h"
#include "roads/curve/BSplineCurve.h"
#include "roads/road/RoadRecords.h"
#include "roads/road/Segment.h"

namespace Tarvo {

namespace {

constexpr float SECTION_TANGENT_SMOOTHNESS = 0.2f;

} // namespace

Handle<ISegment> SegmentSection::Segment() const {
    return segment;
}

Vec3 SegmentSection::GetPosition(float ratio) const {
    if (!segment || !segment->CurveMutable()) {
        Log::Error("Road error : trying to get a position from an unregistered section");
        return Vec3(0);
    }
    return segment->CurveMutable()->GetPosition(ratio, index);
}

Vec3 SegmentSection::GetTangent(float ratio) const {
    if (!segment || !segment->CurveMutable()) {
        Log::Error("Road error : trying to get a tangent from an unregistered section");
        return Vec3(0);
    }
    return segment->CurveMutable()->GetTangent(ratio, index, SECTION_TANGENT_SMOOTHNESS);
}

// The error line does not stop the call: the empty handle is still returned.
Handle<AnchorWrapper> SegmentSection::Anchors() const {
    if (!anchors)
        Log::Error("Road error : trying to get empty anchor collection from a segment section");
    return anchors;
}

void SegmentSection::InitGameElement(const Handle<Tarvo::Segment>& owner, const Handle<AnchorWrapper>& anchorSet,
                                     int precisionCount, SectionGeometry sectionGeometry,
                                     SectionTopology sectionTopology, SectionType sectionType, float hillerAmount,
                                     float curverAmount, int /*index*/) {
    // A second init is ignored, which keeps the section from adding its spline to the curve twice.
    if (IsInit())
        return;
    if (!owner) {
        Log::Error("Road error : trying to register new section to null segment");
        return;
    }
    segment = owner;
    // The anchors and precision have to be stored before registering, because RegisterSection
    // calls back for both.
    anchors = anchorSet;
    precision = precisionCount;
    geometry = sectionGeometry;
    topology = sectionTopology;
    type = sectionType;
    hiller = hillerAmount;
    curver = curverAmount;
    // Taken before registering adds this section to the count: with two sections already there, it
    // gets index 2.
    index = owner->SegmentSectionCount();
    owner->RegisterSection(shared_from_this());
    GameElement::InitGameElement();
}

JsonObject* SegmentSection::GetJsonObject() {
    return GetJsonObjectMutable().Get();
}

Handle<JsonSegmentSectionData> SegmentSection::GetJsonObjectMutable() {
    if (!IsInit()) {
        Log::Error("Object is not init. Aborting");
        return nullptr;
    }
    // The previous record goes back to the pool on each call, so callers should not keep an
    // earlier handle; the pool may hand that record out again.
    JsonSegmentSectionDataPool::ReleasePooledObject(json);
    json = JsonSegmentSectionDataPool::GetPooledObject();
    json->curver = curver;
    json->geometry = geometry;
    json->hiller = hiller;
    json->topology = topology;
    json->type = type;
    // The length is measured on the curve, so it means something only once the curve has been
    // updated.
    json->length = segment ? segment->GetSectionLength(index) : 0;
    return json;
}

void SegmentSection::Reset() {
    anchors = nullptr;
    segment = nullptr;
    index = 0;
    hiller = 0;
    precision = 0;
    geometry = SectionGeometry::NONE;
    topology = SectionTopology::NONE;
    type = SectionType::NONE;
    curver = 0;
    // The record returns to the pool with the section, so a segment record that lists it should be
    // used before the section is reset.
    JsonSegmentSectionDataPool::ReleasePooledObject(json);
    json = nullptr;
    GameElement::Reset();
}

void SegmentSection::Dispose() {
    Reset();
    GameElement::Dispose();
}

} // namespace Tarvo
