/*
 * Turns the wallets' events into backend requests, and sends them only while the player is signed
 * in. A balance sync passes through WalletManager::Sync, which decides whether a request may leave
 * and notes what it carried, so the amounts are read inside the callback. A reward collection does
 * not join that queue: its answer goes to the handler for collections, and if no request leaves,
 * the collection is failed here at once.
 */
#include "services/wallet/CmdUpdateCurrencies.h"

#include "platform/Platform.h"
#include "services/api/IAuthenticationProvider.h"
#include "services/wallet/WalletManager.h"

namespace Tarvo {

namespace {

BackendData namedList(std::string_view name, std::vector<std::string> texts) {
    return BackendData().Set(name, std::move(texts));
}

// Copies the amounts into the list type that BackendData has for numbers.
BackendData namedList(std::string_view name, const std::vector<int>& numbers) {
    return BackendData().Set(name, BackendData::Numbers(numbers.begin(), numbers.end()));
}

} // namespace

void CmdUpdateCurrencies::HandleEvent(std::string_view type, IEventData* data) {
    const bool isSignedIn = authentication->IsFullyAuthenticated();
    // A collection that cannot be sent has to end here. It would otherwise stay under way, and
    // CollectReward ignores new ones for as long as it does.
    if (type == CurrencyEvent::EVT_CTR_COLLECT_REWARD) {
        // With data it is an ad's request, which shares the name.
        if (!data && wallets->IsCollectingReward() && !(isSignedIn && sendCollection()))
            wallets->FailCollection();
    } else if (type == CurrencyEvent::EVT_CTR_UPDATE_CURRENCIES && isSignedIn) {
        // A database begun in place of a damaged one gives every player the starting balance; the one saved
        // here is theirs.
        if (The<Platform>().backend.TakeNewDatabase())
            wallets->KeepSavedBalances();
        // Runs after KeepSavedBalances, because the request must carry the debits and credits
        // which that call adds.
        wallets->Sync(WalletManager::Kind::Player, [&] {
            if (const auto* event = As<CurrencyEvent>(data))
                return sendOne(event->CurrencyId);
            // Without a CurrencyEvent no currency is named, so the whole wallet goes.
            return sendAll(wallets->GetPlayerCurrencyIds(), wallets->GetPlayerCurrencyDebits(),
                           wallets->GetPlayerCurrencyCredits());
        });
    } else if (type == CurrencyEvent::EVT_CTR_UPDATE_REWARD_CURRENCIES && isSignedIn) {
        wallets->Sync(WalletManager::Kind::Rewards, [&] {
            return sendAll(wallets->GetRewardCurrencyIds(), wallets->GetRewardCurrencyDebits(),
                           wallets->GetRewardCurrencyCredits());
        });
    }
}

// Needs an initialised player wallet, as PlayerWallet gives null before that. A currency that the
// wallet does not hold is sent with 0 and 0.
bool CmdUpdateCurrencies::sendOne(std::string_view id) {
    const IWallet& wallet = *wallets->PlayerWallet();
    return calls->UpdateCurrencyRequest(id, wallet.GetDebit(id), wallet.GetCredit(id),
                                        wallets->UpdateCurrencyCallHandler());
}

// The lists are columns of one wallet: entry i of each belongs to the same currency.
bool CmdUpdateCurrencies::sendAll(std::vector<std::string> ids, const std::vector<int>& debits,
                                  const std::vector<int>& credits) {
    return calls->UpdateAllCurrenciesRequest(namedList("KEYS", std::move(ids)), namedList("DEBITS", debits),
                                             namedList("CREDITS", credits), wallets->UpdateAllCurrenciesCallHandler());
}

bool CmdUpdateCurrencies::sendCollection() {
    const ITransaction& collection = *wallets->CollectedReward();
    std::vector<std::string> ids;
    std::vector<std::string> rewardIds;
    std::vector<int> credits;
    for (const std::string& id : collection.GetAllIds()) {
        // A credited currency that no reward currency pays for is left out of all three lists,
        // which keeps them equally long.
        if (std::string rewardId = wallets->GetRewardCurrencyId(id); !rewardId.empty()) {
            ids.push_back(id);
            rewardIds.push_back(std::move(rewardId));
            credits.push_back(collection.GetCredit(id));
        }
    }
    // The request is the last condition, so it is made only if there is something to collect.
    // False makes HandleEvent fail the collection.
    return collection.HasCash() && !ids.empty() &&
           calls->CollectRewardRequest(namedList("KEYS", ids), namedList("REWARD_CURRENCY_IDS", rewardIds),
                                       namedList("CREDITS", credits), wallets->CollectRewardsHandler());
}

} // namespace Tarvo
