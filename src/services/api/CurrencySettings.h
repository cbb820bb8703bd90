#pragma once

#include "engine/assets/Fields.h"

namespace Tarvo {

/// One currency, and where its balance and its unconfirmed debit and credit are saved.
struct CurrencyData {
    std::string currencyId;
    int defaultValue = 0;
    std::string backupTag;
    std::string debitTag;
    std::string creditTag;
    std::string backupFile;

    void Describe(Fields& fields) {
        fields("currencyId", currencyId);
        fields("defaultValue", defaultValue);
        fields("backupTag", backupTag);
        fields("debitTag", debitTag);
        fields("creditTag", creditTag);
        fields("backupFile", backupFile);
    }
};

/// A currency that the backend grants, and that the player collects into another.
struct RewardCurrencyData : CurrencyData {
    std::string rewardedCurrencyId;

    void Describe(Fields& fields) {
        CurrencyData::Describe(fields);
        fields("rewardedCurrencyId", rewardedCurrencyId);
    }
};

class CurrencySettings : public SettingsAsset {
public:
    bool syncWithServer = false;
    bool sendDebitAnalytics = false;
    std::vector<CurrencyData> currencies;
    std::vector<RewardCurrencyData> rewardCurrencies;

    void Describe(Fields& fields) override {
        fields("syncWithServer", syncWithServer);
        fields("sendDebitAnalytics", sendDebitAnalytics);
        fields("currencies", currencies);
        fields("rewardCurrencies", rewardCurrencies);
    }
};

} // namespace Tarvo
