#pragma once

#include "core/events/IEventDispatcher.h"
#include "services/api/Transaction.h"

namespace Tarvo {

class IBackendCallhandler;

struct CurrencyIds {
    static constexpr std::string_view MEDALS = "MEDALS";
};

struct CurrencyEvent : IEventData {
    static constexpr std::string_view EVT_CTR_UPDATE_CURRENCIES = "EVT_CTR_UPDATE_CURRENCIES";
    static constexpr std::string_view EVT_CTR_UPDATE_REWARD_CURRENCIES = "EVT_CTR_UPDATE_REWARD_CURRENCIES";
    static constexpr std::string_view EVT_CTR_COLLECT_REWARD = "EVT_CTR_COLLECT_REWARD";
    static constexpr std::string_view EVT_DID_REFRESH_CURRENCIES_FROM_SERVER = "EVT_DID_REFRESH_CURRENCIES_FROM_SERVER";
    static constexpr std::string_view EVT_DID_COLLECT_REWARD = "EVT_DID_COLLECT_REWARD";
    static constexpr std::string_view EVT_COLLECT_REWARD_ERROR = "EVT_COLLECT_REWARD_ERROR";

    std::string CurrencyId;
};

/// Balances, with the debits and credits that the backend has not confirmed yet. An unknown currency reads 0.
class IWallet : public virtual Object {
public:
    virtual int CurrencyCount() const = 0;
    virtual int GetDebit(int index) const = 0;
    virtual int GetCredit(int index) const = 0;
    virtual int GetDebit(std::string_view currencyId) const = 0;
    virtual int GetCredit(std::string_view currencyId) const = 0;
    virtual int GetBalance(int index) const = 0;
    virtual int GetBalance(std::string_view currencyId) const = 0;
    virtual bool HasCurrency(std::string_view currencyId) const = 0;
    virtual bool HasCash() const = 0;
};

/// The player's wallet, and the wallet of rewards that wait to be collected into it.
class IWalletProvider : public virtual IEventDispatcher {
public:
    /// Both are null until the service is initialised.
    virtual const IWallet* PlayerWallet() const = 0;
    virtual const IWallet* RewardWallet() const = 0;
    virtual int GetPlayerBalance(int index) const = 0;
    virtual int GetPlayerBalance(std::string_view currencyId) const = 0;
    virtual void DoTransaction(const Transaction* transaction, bool syncNow) = 0;
    /// Ends in EVT_DID_COLLECT_REWARD or EVT_COLLECT_REWARD_ERROR, possibly before it returns.
    virtual void CollectReward(const Transaction* transaction) = 0;
    virtual bool IsCollectingReward() const = 0;
    /// Still there while the collection's end is announced.
    virtual const ITransaction* CollectedReward() const = 0;
    virtual std::string GetCurrencyId(int index) const = 0;
    /// -1 for an unknown currency.
    virtual int GetCurrencyIndex(std::string_view currencyId) const = 0;
    /// Both take the id of the player currency that the reward pays into.
    virtual std::string GetRewardCurrencyId(std::string_view currencyId) const = 0;
    virtual int GetRewardAmount(std::string_view currencyId) const = 0;
    virtual bool HasRewards() const = 0;
};

class IWalletManager : public virtual IWalletProvider {
public:
    virtual IBackendCallhandler* UpdateCurrencyCallHandler() = 0;
    virtual IBackendCallhandler* UpdateAllCurrenciesCallHandler() = 0;
    virtual IBackendCallhandler* CollectRewardsHandler() = 0;
    virtual std::vector<std::string> GetPlayerCurrencyIds() const = 0;
    virtual std::vector<int> GetPlayerCurrencyDebits() const = 0;
    virtual std::vector<int> GetPlayerCurrencyCredits() const = 0;
    virtual std::vector<std::string> GetRewardCurrencyIds() const = 0;
    virtual std::vector<int> GetRewardCurrencyDebits() const = 0;
    virtual std::vector<int> GetRewardCurrencyCredits() const = 0;
    virtual void SyncPlayerCurrency(std::string_view currencyId) = 0;
    virtual void SyncPlayerWallet() = 0;
    virtual void RequestRewards() = 0;
};

} // namespace Tarvo
