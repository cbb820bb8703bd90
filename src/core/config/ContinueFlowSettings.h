/*
 * Holds the settings behind the price of a continue as plain fields, which Describe ties to their
 * names in the asset. It only stores and returns them; working out a price is left to its callers.
 */
#pragma once

#include "engine/assets/Fields.h"

namespace Tarvo {

/// What a continue costs.
class ContinueFlowSettings : public SettingsAsset {
public:
    const std::string& ContinueCurrencyId() const { return continueCurrencyId; }
    int ContinueBasicPrice() const { return continueBasicPrice; }
    int TotalContinuesInCycle() const { return totalContinuesInCycle; }
    int ContinueCycleMultiplier() const { return continueCycleMultiplier; }

    void Describe(Fields& fields) override {
        fields("continueCurrencyId", continueCurrencyId);
        fields("continueBasicPrice", continueBasicPrice);
        fields("totalContinuesInCycle", totalContinuesInCycle);
        fields("continueCycleMultiplier", continueCycleMultiplier);
    }

    std::string continueCurrencyId;
    int continueBasicPrice = 3;
    int totalContinuesInCycle = 3;
    int continueCycleMultiplier = 2;
};

} // namespace Tarvo
