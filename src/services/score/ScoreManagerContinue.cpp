/*
 * Sells continues at a price that is multiplied after each use within a cycle. loadContinueState
 * reads the settings, ResetContinueCycle puts price and count back to their start, and UseContinue
 * pays, counts down, records the spending and sets the next price. UseContinue tests only the
 * balance, so the limit per cycle relies on callers asking CanUseContinueInCycle first.
 */
#include "core/config/ContinueFlowSettings.h"
#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "services/Numbers.h"
#include "services/api/CurrencySettings.h"
#include "services/api/IAchievementsProvider.h"
#include "services/api/IBackupProvider.h"
#include "services/api/IPlayerStatsProvider.h"
#include "services/api/IWalletProvider.h"
#include "services/score/ScoreManager.h"

namespace Tarvo {

void ScoreManager::loadContinueState() {
    if (const auto settings = CoreGameConfig::Instance()->ContinueFlowSettings()) {
        continueCurrencyId = settings->ContinueCurrencyId();
        continueBasicPrice = settings->ContinueBasicPrice();
        totalContinuesInCycle = settings->TotalContinuesInCycle();
        continueCycleMultiplier = settings->ContinueCycleMultiplier();
        // Else every continue would be refused for want of medals, and nothing would say why.
        const auto currencies = CoreGameConfig::Instance()->CurrencySettings();
        if (currencies && std::ranges::find(currencies->currencies, continueCurrencyId, &CurrencyData::currencyId) ==
                              currencies->currencies.end())
            Log::Error("{}.json: continues are paid in \"{}\", which is none of the player's currencies",
                       settings->Path(), continueCurrencyId);
        if (continueBasicPrice < 0 || totalContinuesInCycle < 0 || continueCycleMultiplier < 0)
            Log::Error("{}.json: a price, count or multiplier is below 0", settings->Path());
    }
    didUseContinueOnce = backupProvider->GetBackupPreloadedData(UserBackupTags::SCORE_DID_USE_CONTINUE_ONCE,
                                                                UserBackupFiles::SCORING_BACKUP, false);
}

bool ScoreManager::CanPayContinue() const {
    return walletProvider->GetPlayerBalance(continueCurrencyId) >= currentContinuePrice;
}

void ScoreManager::ResetContinueCycle() {
    currentContinuePrice = continueBasicPrice;
    remainingContinuesInCycle = totalContinuesInCycle;
}

void ScoreManager::UseContinue() {
    using Tags = UserBackupTags;

    if (!CanPayContinue())
        return;
    Transaction payment;
    payment.InitGameElement(continueCurrencyId, currentContinuePrice, 0);
    walletProvider->DoTransaction(&payment, false);
    --remainingContinuesInCycle;

    // Held in 64 bits so that the sum and the product below can't overflow before ClampAmount
    // brings them back to an int: 2,000,000,000 already spent plus 500,000,000 wouldn't fit in 32
    // bits.
    const std::int64_t price = currentContinuePrice;
    const int totalSpent = ClampAmount(statsProvider->GetIncrementalStatValue(Tags::NB_MEDALS_USED) + price);
    statsProvider->SetIncrementalStatValue(Tags::NB_MEDALS_USED, totalSpent);
    for (const std::string_view achievement :
         {Tags::ACH_MOST_DECORATED_0, Tags::ACH_MOST_DECORATED_1, Tags::ACH_MOST_DECORATED_2})
        achievementsProvider->SetCompletionValue(achievement, totalSpent);

    // With a basic price of 3 and a multiplier of 2, three continues in a row cost 3, 6 and 12.
    currentContinuePrice = ClampAmount(price * continueCycleMultiplier);
    // The exchange returns the old flag, so the backup is written on the first continue only.
    if (!std::exchange(didUseContinueOnce, true))
        backupProvider->SaveDataToBackup(true, Tags::SCORE_DID_USE_CONTINUE_ONCE, UserBackupFiles::SCORING_BACKUP);
    // Sent last, so that listeners already see the next price and the reduced count.
    DispatchEvent(ScoreEvent::EVT_DID_APPLY_CONTINUE);
}

} // namespace Tarvo
