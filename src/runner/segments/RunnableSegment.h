#pragma once

#include "roads/road/Segment.h"

#include <map>
#include <optional>

namespace Tarvo {

/// The road's concrete segment: it knows which section each runner is on, and which forward runners still need it.
/// When the last of those leaves, it announces EVT_ROAD_SEGMENT_HAS_EXPIRED and the road removes it.
class RunnableSegment : public Segment {
public:
    using Segment::InitGameElement;
    /// Also makes the two runner maps.
    void InitGameElement(const Handle<IEventDispatcher>& commandDispatcher, int indexWithinIntersection,
                         Tarvo::SegmentType type, bool isIntersection,
                         const Handle<SceneObject>& parent = nullptr) override;

    bool HasRegistered(std::int64_t runnerId) const override;
    /// 0, with an error line, for a runner that was never added.
    int GetCurrentSectionIndex(std::int64_t runnerId) const override;
    float GetCurrentSectionLength(std::int64_t runnerId) const override;
    /// The ratio is clamped to 0..1; the zero vector without a curve.
    Vec3 GetCurrentPosition(float ratio, std::int64_t runnerId) const override;
    /// Smooth: smoothness 0.8; otherwise the rough tangent.
    Vec3 GetCurrentTangent(float ratio, std::int64_t runnerId, bool smooth) const override;
    /// Smooth: smoothness 1; otherwise the rough normal.
    Vec3 GetCurrentNormal(float ratio, std::int64_t runnerId, bool smooth) const override;
    SectionGeometry GetCurrentSectionGeometry(std::int64_t runnerId) const override;
    SectionTopology GetCurrentSectionTopology(std::int64_t runnerId) const override;
    SectionType GetCurrentSectionType(std::int64_t runnerId) const override;
    void GoToNextSection(std::int64_t runnerId) override;
    void GoToPreviousSection(std::int64_t runnerId) override;
    /// The runner stops needing it; with no forward runner left the segment expires. False without the maps.
    bool SetHasExpired(std::int64_t runnerId) override;
    /// No clamping.
    void SetCurrentSectionIndex(int index, std::int64_t runnerId) override;
    /// Section 0; a forward runner keeps the segment on the road.
    void AddRunner(std::int64_t runnerId, bool runningForward) override;
    void RemoveRunner(std::int64_t runnerId) override;
    /// Gives itself back to the segment pool, then disposes itself.
    void Dispose() override;

protected:
    void resetCollections() override;

private:
    Handle<ISegmentSection> currentSection(std::int64_t runnerId) const;

    std::optional<std::map<std::int64_t, int>> currentSectionIndex;
    /// A set, in insertion order.
    std::optional<std::vector<std::int64_t>> registeredRunners;
};

} // namespace Tarvo
