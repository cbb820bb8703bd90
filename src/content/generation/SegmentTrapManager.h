#pragma once

#include "content/fragments/ContentRecords.h"
#include "services/Service.h"

namespace Tarvo {

class ProceduralGameplaySettingsBase;

/// Makes the procedural trap records.
class ISegmentTrapManager : public virtual IGameActor {
public:
    /// A one-lane record of a type and an outcome drawn for the weight, for the caller; none for a weight of 1 or
    /// less, without settings or for a NONE draw.
    virtual Handle<SegmentTrapData> GetTrapDataMutable(int weight, int level,
                                                       ProceduralGameplaySettingsBase* settings) = 0;
};

/// The trap service, as far as the segment content needs it: the placement of trap objects comes with the road
/// objects.
class SegmentTrapManager final : public Service, public ISegmentTrapManager {
public:
    void InitGameActor() override;
    int OnGameInitHandlingRank() const override { return 999999; }
    Handle<SegmentTrapData> GetTrapDataMutable(int weight, int level,
                                               ProceduralGameplaySettingsBase* settings) override;

private:
    Random rand;
};

} // namespace Tarvo
