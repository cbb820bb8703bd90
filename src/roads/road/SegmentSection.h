#pragma once

#include "core/elements/GameElement.h"
#include "roads/road/ISegmentSection.h"

#include <memory>

namespace Tarvo {

class AnchorWrapper;
class JsonSegmentSectionData;
class Segment;

/// One section of a segment. Made by the section factory, not pooled; its segment owns it.
/// Always made with std::make_shared, since it hands itself to its segment.
class SegmentSection : public GameElement, public ISegmentSection, public std::enable_shared_from_this<SegmentSection> {
public:
    // The read view.
    SectionType Type() const override { return type; }
    Handle<ISegment> Segment() const override;
    int Index() const override { return index; }
    int Precision() const override { return precision; }
    Vec3 GetPosition(float ratio) const override;
    Vec3 GetTangent(float ratio) const override;
    Handle<AnchorWrapper> Anchors() const override;
    SectionGeometry Geometry() const override { return geometry; }
    SectionTopology Topology() const override { return topology; }
    float Hiller() const override { return hiller; }
    float Curver() const override { return curver; }

    using GameElement::InitGameElement;
    /// Registers with the segment, which appends its piece to the curve. The index is the segment's section count at
    /// that moment, whatever is passed.
    void InitGameElement(const Handle<Tarvo::Segment>& segment, const Handle<AnchorWrapper>& anchors, int precision,
                         SectionGeometry geometry, SectionTopology topology, SectionType type, float hiller,
                         float curver, int index);
    JsonObject* GetJsonObject() override;
    /// A fresh record of what it is, with the measured length of its piece; none, with an error line, before init.
    Handle<JsonSegmentSectionData> GetJsonObjectMutable();
    void Reset() override;
    void Dispose() override;

private:
    Handle<AnchorWrapper> anchors;
    Handle<Tarvo::Segment> segment;
    int index = 0;
    float hiller = 0;
    int precision = 0;
    SectionGeometry geometry = SectionGeometry::NONE;
    SectionTopology topology = SectionTopology::NONE;
    SectionType type = SectionType::NONE;
    float curver = 0;
    Handle<JsonSegmentSectionData> json;
};

} // namespace Tarvo
