#include "runner/segments/StaticPools.h"

#include "roads/road/Intersection.h"
#include "roads/road/SegmentPool.h"
#include "runner/segments/RunZoneData.h"
#include "runner/segments/RunnableSegmentPool.h"

namespace {

constexpr int PRELOADED_SEGMENTS = 5;
constexpr int PRELOADED_INTERSECTIONS = 3;
constexpr int PRELOADED_RUN_ZONES = 3;

} // namespace

void StaticPools::Preload() {
    using namespace Tarvo;
    // The content records' pools come first, by their own preloads; then the road's and the run zones.
    InstallRunnableSegmentPool();
    SegmentPool::Preload(PRELOADED_SEGMENTS);
    IntersectionPool::Preload(PRELOADED_INTERSECTIONS);
    RunZoneDataPool::Preload(PRELOADED_RUN_ZONES);
}
