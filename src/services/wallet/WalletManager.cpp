/*
 * Keeps the player's wallet and the reward wallet in line with the backup files and the backend. A
 * change goes into a wallet's balance, debit and credit and is saved; a sync event then leads the
 * command to call Sync, and the answer comes back through onSyncAnswer to applyBalances, which
 * confirms the amounts and saves again. The queue of unanswered syncs tells which wallet an answer
 * is for. Collections run beside this, one at a time, and collectedTransaction marks the one under
 * way.
 */
#include "services/wallet/WalletManager.h"

#include "core/config/CoreGameConfig.h"
#include "engine/base/Log.h"
#include "services/Numbers.h"
#include "services/api/IAnalyticsProvider.h"
#include "services/api/IBackupProvider.h"

namespace Tarvo {

namespace {

/// An answer gives one id and one balance, or a list of each.
std::vector<std::pair<std::string, int>> balancesIn(const BackendData& answer) {
    const auto* id = answer.Find<std::string>("KEY");
    const auto* balance = answer.Find<std::int64_t>("BALANCE");
    if (id && balance)
        return {{*id, ClampAmount(*balance)}};

    std::vector<std::pair<std::string, int>> pairs;
    const auto* ids = answer.Find<BackendData::Texts>("KEY");
    const auto* balances = answer.Find<BackendData::Numbers>("BALANCE");
    // Lists of different lengths cannot be paired, so they count as no balances at all, and
    // applyBalances then answers false.
    if (ids && balances && ids->size() == balances->size())
        for (size_t i = 0; i < ids->size(); ++i)
            pairs.emplace_back((*ids)[i], ClampAmount((*balances)[i]));
    return pairs;
}

/// Settings that load but make no sense leave the player with no medals, and nothing else would say why.
void checkSettings(const CurrencySettings& settings) {
    // These checks only log. The settings are used as they are afterwards.
    const auto isWhole = [](const CurrencyData& currency) {
        return !currency.currencyId.empty() && !currency.backupTag.empty() && !currency.backupFile.empty() &&
               currency.defaultValue >= 0;
    };
    if (std::ranges::find(settings.currencies, CurrencyIds::MEDALS, &CurrencyData::currencyId) ==
        settings.currencies.end())
        Log::Error("{}.json: no currency is {}, so the player has none", settings.Path(), CurrencyIds::MEDALS);
    if (!std::ranges::all_of(settings.currencies, isWhole) || !std::ranges::all_of(settings.rewardCurrencies, isWhole))
        Log::Error("{}.json: a currency lacks its id, its tag or its file, or starts below 0", settings.Path());
}

} // namespace

// The backup handle must be set before the loads, which read through it. Both wallets are
// initialised even without settings, just empty, so PlayerWallet and RewardWallet no longer give
// null.
void WalletManager::InitGameActor(Handle<IBackupProvider> backup, Handle<IAnalyticsProvider> analytics) {
    if (isInit)
        return;
    backupProvider = backup;
    analyticsProvider = analytics;
    if (const auto settings = CoreGameConfig::Instance()->CurrencySettings()) {
        checkSettings(*settings);
        sendDebitAnalytics = settings->sendDebitAnalytics;
        syncWithRemoteWallets = settings->syncWithServer;
        rewardCurrencies = settings->rewardCurrencies;
        player.currencies = settings->currencies;
        // Held here as plain CurrencyData, so that load and saveWallets can treat both accounts
        // alike. The link to the rewarded currency stays in rewardCurrencies.
        rewards.currencies.assign(rewardCurrencies.begin(), rewardCurrencies.end());
    }
    load(player);
    load(rewards);
    SyncPlayerWallet();
    finishInit();
}

// Fills the wallet in the order of account.currencies. saveWallets depends on this, as it uses one
// index for both.
void WalletManager::load(Account& account) {
    std::vector<CurrencyWrapper> loaded;
    for (const CurrencyData& currency : account.currencies) {
        const auto saved = [&](std::string_view tag, int fallback) {
            return ClampAmount(backupProvider->GetBackupPreloadedData(tag, currency.backupFile, fallback));
        };
        // The balance falls back to the currency's default value, while the credit and debit fall
        // back to 0, meaning that nothing waits to be sent.
        loaded.push_back({currency.currencyId, saved(currency.backupTag, currency.defaultValue),
                          saved(currency.creditTag, 0), saved(currency.debitTag, 0)});
    }
    account.wallet.InitGameElement(std::move(loaded));
}

// Saves the debits and credits along with the balances, so that changes the backend has not
// confirmed survive a restart.
void WalletManager::saveWallets(bool saveNow) {
    struct Value {
        int amount;
        std::string_view tag;
        std::string_view file;
    };
    std::vector<Value> values;
    for (const Account* account : {&player, &rewards}) {
        for (int index = 0; const CurrencyData& currency : account->currencies) {
            values.push_back({account->wallet.GetBalance(index), currency.backupTag, currency.backupFile});
            values.push_back({account->wallet.GetDebit(index), currency.debitTag, currency.backupFile});
            values.push_back({account->wallet.GetCredit(index), currency.creditTag, currency.backupFile});
            ++index;
        }
    }
    // Each file is written once, with its last value.
    for (auto value = values.begin(); value != values.end(); ++value) {
        // Counts from this value to the end, so 1 means that no later value shares the file. With
        // three values for file A and then three for B, only the third and the sixth pass saveNow
        // on.
        const bool isLastOfFile = std::ranges::count(value, values.end(), value->file, &Value::file) == 1;
        backupProvider->SaveDataToBackup(value->amount, value->tag, value->file, saveNow && isLastOfFile);
    }
}

std::string WalletManager::GetCurrencyId(int index) const {
    return index >= 0 && index < std::ssize(player.currencies) ? player.currencies[index].currencyId : std::string();
}

// Goes from the currency that the player receives to the reward currency that pays for it. Empty
// if there is none, which sendCollection takes as a reason to skip it.
std::string WalletManager::GetRewardCurrencyId(std::string_view currencyId) const {
    const auto reward = std::ranges::find(rewardCurrencies, currencyId, &RewardCurrencyData::rewardedCurrencyId);
    return currencyId.empty() || reward == rewardCurrencies.end() ? std::string() : reward->currencyId;
}

// The debit goes first and is limited by the balance before the credit. With a balance of 10, a
// debit of 15 and a credit of 20, 10 is removed and the player ends with 20. Currencies that the
// player's settings lack are passed over.
void WalletManager::DoTransaction(const Transaction* transaction, bool syncNow) {
    if (!transaction)
        return;
    for (const CurrencyData& currency : player.currencies) {
        const int debit = transaction->GetDebit(currency.currencyId);
        player.wallet.RemoveAmount(currency.currencyId, debit);
        player.wallet.AddAmount(currency.currencyId, transaction->GetCredit(currency.currencyId));
        if (debit > 0 && sendDebitAnalytics)
            analyticsProvider->SendFBSoftPurchaseEvent(currency.currencyId, static_cast<float>(debit));
    }
    saveWallets(false);
    if (syncNow)
        SyncPlayerWallet();
}

// The event carries the id, which makes the command send this currency alone.
void WalletManager::SyncPlayerCurrency(std::string_view currencyId) {
    if (!syncWithRemoteWallets || currencyId.empty())
        return;
    CurrencyEvent event;
    event.CurrencyId = currencyId;
    DispatchEventToController(CurrencyEvent::EVT_CTR_UPDATE_CURRENCIES, event);
}

void WalletManager::SyncPlayerWallet() {
    if (syncWithRemoteWallets)
        DispatchEventToController(CurrencyEvent::EVT_CTR_UPDATE_CURRENCIES);
}

// If nothing left, nothing is noted, and the amounts stay in debit and credit for a later sync.
void WalletManager::Sync(Kind kind, const std::function<bool()>& send) {
    Account& account = accountOf(kind);
    account.needsAnotherSync = std::ranges::count(unansweredSyncs, kind) > 0;
    if (!account.needsAnotherSync && send()) {
        // Notes the whole wallet even when the request carried one currency. That does no harm,
        // since only the ids in the answer are looked up.
        account.sent.assign(account.wallet.Currencies().begin(), account.wallet.Currencies().end());
        unansweredSyncs.push_back(kind);
    }
}

// Handles success and failure alike, because a failed sync must also leave the queue. Otherwise
// its wallet could not sync again, and later answers would be matched to the wrong wallet.
void WalletManager::onSyncAnswer(const BackendResponse& response) {
    if (unansweredSyncs.empty())
        return;
    const Kind kind = unansweredSyncs.front();
    // Removed before the answer is applied, so that a sync requested by a listener, or further
    // down, finds this wallet free.
    unansweredSyncs.pop_front();
    Account& account = accountOf(kind);
    // After an error the debit and credit are left as they are, to be sent again. On success the
    // sent amounts are moved out first, so a new sync may fill account.sent while these are still
    // being read.
    if (!response.HasErrors())
        applyBalances(response.scriptData, std::exchange(account.sent, {}));
    // Cleared before the new request, as Sync sets it afresh.
    if (!std::exchange(account.needsAnotherSync, false))
        return;
    if (kind == Kind::Player)
        SyncPlayerWallet();
    else
        RequestRewards();
}

bool WalletManager::applyBalances(const BackendData& answer, std::span<const CurrencyWrapper> sent) {
    const auto balances = balancesIn(answer);
    if (balances.empty())
        return false;
    for (const auto& [id, balance] : balances) {
        const auto found = std::ranges::find(sent, id, &CurrencyWrapper::id);
        // An id that was not noted as sent counts as 0 and 0, so its whole local debit and credit
        // stay on top of the confirmed balance.
        const CurrencyWrapper confirmed = found == sent.end() ? CurrencyWrapper() : *found;
        // The reward wallet has first claim on an id. Anything else goes to the player's wallet,
        // which ignores ids it does not hold.
        Wallet& wallet = rewards.wallet.HasCurrency(id) ? rewards.wallet : player.wallet;
        wallet.Confirm(id, balance, confirmed.debit, confirmed.credit);
    }
    // At once: after a crash, the amounts in an older file would be sent and counted again.
    saveWallets(true);
    DispatchEvent(CurrencyEvent::EVT_DID_REFRESH_CURRENCIES_FROM_SERVER);
    return true;
}

void WalletManager::KeepSavedBalances() {
    Wallet& wallet = player.wallet;
    for (const CurrencyData& currency : player.currencies) {
        const std::string& id = currency.currencyId;
        const int saved = wallet.GetBalance(id);
        // As the new database will have it once the changes that wait are made; then the rest is one more.
        const std::int64_t fresh = std::int64_t{currency.defaultValue} + wallet.GetCredit(id) - wallet.GetDebit(id);
        // Takes the balance to the backend's level unrecorded, so that the next call records just
        // the gap. With a default of 100, a waiting credit of 20 and a saved 250, this sets 120;
        // the next adds 130, and the credit of 150 brings the backend from 100 to 250.
        wallet.SetCurrencyBalance(id, ClampAmount(fresh), false);
        wallet.SetCurrencyBalance(id, saved, true);
    }
    saveWallets(false);
}

// A second collection is ignored while one is under way, but a null transaction is reported as an
// error to the listeners.
void WalletManager::CollectReward(const Transaction* transaction) {
    if (IsCollectingReward())
        return;
    if (!transaction)
        return FailCollection();
    // A copy, since the answer may come after the caller's transaction is gone. It must exist
    // before the event, because the command checks IsCollectingReward.
    collectedTransaction.emplace(*transaction);
    // The wallets do not change yet: the balances arrive with the answer.
    if (syncWithRemoteWallets)
        return DispatchEventToController(CurrencyEvent::EVT_CTR_COLLECT_REWARD);

    // Without a server the amounts move here, from the reward wallet to the player's.
    for (const RewardCurrencyData& reward : rewardCurrencies) {
        const int amount = transaction->GetCredit(reward.rewardedCurrencyId);
        player.wallet.AddAmount(reward.rewardedCurrencyId, amount);
        rewards.wallet.RemoveAmount(reward.currencyId, amount);
    }
    saveWallets(false);
    endCollection(CurrencyEvent::EVT_DID_COLLECT_REWARD);
}

// The list of sent amounts is empty because a collection never enters debit or credit, so there is
// nothing to take off. An answer without errors but also without balances counts as a failure.
void WalletManager::onCollectAnswer(const BackendResponse& response) {
    if (!response.HasErrors() && applyBalances(response.scriptData, {}))
        endCollection(CurrencyEvent::EVT_DID_COLLECT_REWARD);
    else
        FailCollection();
}

void WalletManager::FailCollection() {
    saveWallets(false);
    endCollection(CurrencyEvent::EVT_COLLECT_REWARD_ERROR);
}

void WalletManager::endCollection(std::string_view outcome) {
    // Guarded, or a listener that throws would block every later collection.
    Guarded(this, "the end of a collection", [&] { DispatchEvent(outcome); });
    // Cleared only after the event, so that listeners can still read CollectedReward. A collection
    // that one of them starts meanwhile is ignored.
    collectedTransaction.reset();
}

} // namespace Tarvo
