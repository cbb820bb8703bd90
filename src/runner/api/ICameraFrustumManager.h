#pragma once

#include "core/events/IEventDispatcher.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Tarvo {

class ISegmentMesh;

/// Which segment meshes the view culling tests against the main game camera. Main thread only.
class ICameraFrustumManager : public virtual IEventDispatcher {
public:
    /// Keeps the first mesh of a segment.
    virtual void RegisterSegmentMesh(const Handle<ISegmentMesh>& mesh) = 0;
    virtual void UnregisterSegmentMesh(std::int64_t segmentUID) = 0;
};

class ICameraFrustumProvider : public virtual IEventDispatcher {
public:
    /// A copy taken at the call, in registration order; none before the actor's init.
    virtual std::optional<std::vector<std::int64_t>> GetRegisteredSegments() const = 0;
};

} // namespace Tarvo
