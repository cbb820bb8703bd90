/*
 * Changes balances and records each change as a debit or credit until the backend has confirmed
 * it. Ids become indexes first, and an index out of range finds no currency, which turns the
 * operation into nothing. Confirm then takes off what the backend has counted.
 */
#include "services/wallet/Wallet.h"

#include "services/Numbers.h"

namespace Tarvo {

// The first list stays: while isInit is set, a later one is dropped.
void Wallet::InitGameElement(std::vector<CurrencyWrapper> currencies) {
    if (!std::exchange(isInit, true))
        currencyData = std::move(currencies);
}

void Wallet::Reset() {
    currencyData.clear();
    GameElement::Reset();
}

bool Wallet::HasCash() const {
    return std::ranges::any_of(currencyData, [](const CurrencyWrapper& currency) { return currency.balance > 0; });
}

int Wallet::IndexOf(std::string_view id) const {
    const auto found = std::ranges::find(currencyData, id, &CurrencyWrapper::id);
    return id.empty() || found == currencyData.end() ? -1 : static_cast<int>(found - currencyData.begin());
}

void Wallet::ResetDebitAndCredit(int index) {
    if (CurrencyWrapper* currency = find(index))
        currency->debit = currency->credit = 0;
}

// With setDebitAndCredit the difference is recorded for the backend: going from 50 to 30 adds 20
// to the debit. Without it only the balance moves, and the backend is never told.
void Wallet::SetCurrencyBalance(std::string_view id, int value, bool setDebitAndCredit) {
    CurrencyWrapper* currency = find(IndexOf(id));
    if (!currency)
        return;
    value = std::max(value, 0);
    if (!setDebitAndCredit)
        currency->balance = value;
    else if (value > currency->balance)
        AddAmount(id, value - currency->balance);
    else
        RemoveAmount(id, currency->balance - value);
}

void Wallet::RemoveAmount(int index, int amount) {
    if (CurrencyWrapper* currency = find(index)) {
        // Removing 30 from a balance of 20 takes 20, and the debit grows by 20 too.
        const int removed = std::min(Magnitude(amount), currency->balance);
        currency->balance -= removed;
        // Added up in 64 bits, so that the sum cannot overflow before it is clamped.
        currency->debit = ClampAmount(std::int64_t{currency->debit} + removed);
    }
}

void Wallet::AddAmount(int index, int amount) {
    if (CurrencyWrapper* currency = find(index)) {
        const std::int64_t added = Magnitude(amount);
        currency->balance = ClampAmount(currency->balance + added);
        currency->credit = ClampAmount(currency->credit + added);
    }
}

// Say a credit of 10 was sent and 5 more came in before the answer, which says 110. The credit
// falls from 15 to 5, and the balance becomes 110 + 5 = 115.
void Wallet::Confirm(std::string_view id, int confirmedBalance, int sentDebit, int sentCredit) {
    if (CurrencyWrapper* currency = find(IndexOf(id))) {
        currency->debit = ClampAmount(currency->debit - sentDebit);
        currency->credit = ClampAmount(currency->credit - sentCredit);
        currency->balance = ClampAmount(std::int64_t{confirmedBalance} + currency->credit - currency->debit);
    }
}

} // namespace Tarvo
