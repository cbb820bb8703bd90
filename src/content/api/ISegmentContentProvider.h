#pragma once

#include "content/api/ContentTypes.h"
#include "core/actors/IGameActor.h"

#include <cstdint>
#include <span>

namespace Tarvo {

class ISegment;
class ISegmentContentData;
class JsonSegmentContentData;
class SegmentContentData;

/// The contents built for the road's segments, by segment unique id, and what was built from records.
class ISegmentContentProvider : public virtual IGameActor {
public:
    virtual Handle<ISegmentContentData> GetContentData(std::int64_t segmentUID) const = 0;
    virtual int GetGeneratedSegmentCount(SegmentContentType type) const = 0;
    virtual int GetGeneratedSegmentCount(std::span<const SegmentContentType> types) const = 0;
    /// Metres.
    virtual float GetGeneratedSegmentLength(SegmentContentType type) const = 0;
    virtual float GetGeneratedSegmentLength(std::span<const SegmentContentType> types) const = 0;
};

/// Builds and releases segments' contents. Main thread; the building runs in the background and lands later.
class ISegmentContentManager : public virtual ISegmentContentProvider {
public:
    /// Replaces a content the segment has only with override.
    virtual void GenerateProcedural(const Handle<ISegment>& segment, bool override) = 0;
    virtual void GenerateFromJson(const Handle<ISegment>& segment, std::shared_ptr<JsonSegmentContentData> json,
                                  bool mirror) = 0;
    /// Fragments only, announced with EVT_DID_SUBDIVIDE_SEGMENT and not placed.
    virtual void Subdivide(const Handle<ISegment>& segment, float subdivisionLength) = 0;
    virtual void ReleaseSubdivisions(std::int64_t segmentUID) = 0;
    /// Changes with each build and each release of the segment's content: a pooled segment keeps its id for its next
    /// use, whose build changes it too.
    virtual int ContentGeneration(std::int64_t segmentUID) const = 0;
    virtual Handle<SegmentContentData> GetContentDataMutable(std::int64_t segmentUID) const = 0;
    virtual Handle<SegmentContentData> RegisterNewEmptyContent(const Handle<ISegment>& segment) = 0;
    virtual void CopyFragmentsToSegment(const Handle<ISegment>& segment,
                                        const std::shared_ptr<JsonSegmentContentData>& json) = 0;
    /// While set, built contents are not sent for placement.
    virtual void SetBlockContentPlacement(bool block) = 0;
};

} // namespace Tarvo
