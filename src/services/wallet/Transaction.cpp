/*
 * Holds the debits and credits of one transaction by currency id. Entries may be added one by one
 * until both maps are handed over whole, which closes the transaction to either kind of change
 * while isInit stays set.
 */
#include "services/api/Transaction.h"

#include "services/Numbers.h"

namespace Tarvo {

namespace {

// The values keep the map's own order, which GetAllIds follows too, so credits and ids line up.
std::vector<int> valuesOf(const Transaction::Amounts& amounts) {
    std::vector<int> values;
    for (const auto& [id, amount] : amounts)
        values.push_back(amount);
    return values;
}

} // namespace

// Leaves isInit alone, so it can be called once for each currency. A repeated id overwrites its
// amount, but a 0 keeps the earlier one.
void Transaction::InitGameElement(std::string_view currencyId, int debitAmount, int creditAmount) {
    if (isInit || currencyId.empty())
        return;
    if (debitAmount != 0)
        debit[std::string(currencyId)] = Magnitude(debitAmount);
    if (creditAmount != 0)
        credit[std::string(currencyId)] = Magnitude(creditAmount);
}

// Replaces whatever was added singly, and takes the amounts with their signs as they are.
void Transaction::InitGameElement(Amounts debits, Amounts credits) {
    if (std::exchange(isInit, true))
        return;
    debit = std::move(debits);
    credit = std::move(credits);
}

void Transaction::Reset() {
    debit.clear();
    credit.clear();
    GameElement::Reset();
}

int Transaction::GetCredit(std::string_view currencyId) const {
    return ValueOrZero(credit, currencyId);
}

int Transaction::GetDebit(std::string_view currencyId) const {
    return ValueOrZero(debit, currencyId);
}

// Credited currencies only: one that is just debited does not appear.
std::vector<std::string> Transaction::GetAllIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, amount] : credit)
        ids.push_back(id);
    return ids;
}

std::vector<int> Transaction::GetAllDebit() const {
    return valuesOf(debit);
}

std::vector<int> Transaction::GetAllCredit() const {
    return valuesOf(credit);
}

bool Transaction::HasCash() const {
    const auto isCash = [](const auto& entry) { return entry.second >= 1; };
    return std::ranges::any_of(credit, isCash) || std::ranges::any_of(debit, isCash);
}

} // namespace Tarvo
