#pragma once

#include "core/actors/BasicGameActor.h"
#include "flow/api/IQualityProvider.h"

namespace Tarvo {

/// Applies the configured frame rate, and chooses the quality of the texture bundles.
class QualityManager final : public BasicGameActor, public IQualityManager {
public:
    void InitGameActor() override;
    QualityBundleType CurrentBundleQuality() const override;
};

} // namespace Tarvo
