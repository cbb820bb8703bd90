#pragma once

#include "services/Service.h"
#include "services/api/CurrencySettings.h"
#include "services/backend/BackendCallhandler.h"
#include "services/wallet/Wallet.h"

#include <deque>

namespace Tarvo {

class IAnalyticsProvider;
class IBackupProvider;

/// Owns the player's wallet and the reward wallet. The backend owns the true balances: this sends it the debits and
/// credits, and keeps each until an answer has confirmed it.
class WalletManager final : public Service, public IWalletManager {
public:
    void InitGameActor(Handle<IBackupProvider> backup, Handle<IAnalyticsProvider> analytics);

    const IWallet* PlayerWallet() const override { return player.wallet.IsInit() ? &player.wallet : nullptr; }
    const IWallet* RewardWallet() const override { return rewards.wallet.IsInit() ? &rewards.wallet : nullptr; }
    int GetPlayerBalance(int index) const override { return player.wallet.GetBalance(index); }
    int GetPlayerBalance(std::string_view currencyId) const override { return player.wallet.GetBalance(currencyId); }
    void DoTransaction(const Transaction* transaction, bool syncNow) override;
    void CollectReward(const Transaction* transaction) override;
    bool IsCollectingReward() const override { return collectedTransaction.has_value(); }
    const ITransaction* CollectedReward() const override {
        return collectedTransaction ? &*collectedTransaction : nullptr;
    }
    std::string GetCurrencyId(int index) const override;
    int GetCurrencyIndex(std::string_view currencyId) const override { return player.wallet.IndexOf(currencyId); }
    std::string GetRewardCurrencyId(std::string_view currencyId) const override;
    int GetRewardAmount(std::string_view currencyId) const override {
        return rewards.wallet.GetBalance(GetRewardCurrencyId(currencyId));
    }
    bool HasRewards() const override { return rewards.wallet.HasCash(); }

    IBackendCallhandler* UpdateCurrencyCallHandler() override { return &updateCurrencyHandler; }
    IBackendCallhandler* UpdateAllCurrenciesCallHandler() override { return &updateAllCurrenciesHandler; }
    IBackendCallhandler* CollectRewardsHandler() override { return &collectRewardHandler; }
    std::vector<std::string> GetPlayerCurrencyIds() const override { return player.Column(&CurrencyWrapper::id); }
    std::vector<int> GetPlayerCurrencyDebits() const override { return player.Column(&CurrencyWrapper::debit); }
    std::vector<int> GetPlayerCurrencyCredits() const override { return player.Column(&CurrencyWrapper::credit); }
    std::vector<std::string> GetRewardCurrencyIds() const override { return rewards.Column(&CurrencyWrapper::id); }
    std::vector<int> GetRewardCurrencyDebits() const override { return rewards.Column(&CurrencyWrapper::debit); }
    std::vector<int> GetRewardCurrencyCredits() const override { return rewards.Column(&CurrencyWrapper::credit); }
    void SyncPlayerCurrency(std::string_view currencyId) override;
    void SyncPlayerWallet() override;
    void RequestRewards() override { DispatchEventToController(CurrencyEvent::EVT_CTR_UPDATE_REWARD_CURRENCIES); }

    enum class Kind { Player, Rewards };

    /// Calls `send`, which answers whether its request left, and notes the amounts that it carries. While the wallet's
    /// last sync is unanswered it would send them a second time, so then the sync is requested anew after that answer.
    void Sync(Kind kind, const std::function<bool()>& send);
    /// Ends the collection under way as failed.
    void FailCollection();
    /// For a backend whose database is new, and so holds each currency's starting amount: sends it the
    /// difference between that and the balance saved here as a change, so that the saved balance stands.
    void KeepSavedBalances();

private:
    /// A wallet, with where it is saved and the state of its sync.
    struct Account {
        Wallet wallet;
        std::vector<CurrencyData> currencies;
        std::vector<CurrencyWrapper> sent; ///< As they were when the sync under way left.
        bool needsAnotherSync = false;

        template <class T>
        std::vector<T> Column(T CurrencyWrapper::* field) const {
            std::vector<T> values;
            for (const CurrencyWrapper& currency : wallet.Currencies())
                values.push_back(currency.*field);
            return values;
        }
    };

    Account& accountOf(Kind kind) { return kind == Kind::Player ? player : rewards; }
    void load(Account& account);
    void saveWallets(bool saveNow);
    /// False when the answer holds no balances.
    bool applyBalances(const BackendData& answer, std::span<const CurrencyWrapper> sent);
    void onSyncAnswer(const BackendResponse& response);
    void onCollectAnswer(const BackendResponse& response);
    void endCollection(std::string_view outcome);

    Handle<IBackupProvider> backupProvider;
    Handle<IAnalyticsProvider> analyticsProvider;
    bool sendDebitAnalytics = false;
    bool syncWithRemoteWallets = false;
    std::vector<RewardCurrencyData> rewardCurrencies;
    Account player;
    Account rewards;
    std::deque<Kind> unansweredSyncs; ///< Answers come in the order of their requests.
    std::optional<Transaction> collectedTransaction;

    BackendCallhandler updateCurrencyHandler{
        this, {this, &WalletManager::onSyncAnswer}, {this, &WalletManager::onSyncAnswer}};
    BackendCallhandler updateAllCurrenciesHandler{
        this, {this, &WalletManager::onSyncAnswer}, {this, &WalletManager::onSyncAnswer}};
    BackendCallhandler collectRewardHandler{
        this, {this, &WalletManager::onCollectAnswer}, {this, &WalletManager::onCollectAnswer}};
};

} // namespace Tarvo
