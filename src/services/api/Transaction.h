#pragma once

#include "core/elements/GameElement.h"

#include <cstdlib>
#include <map>
#include <vector>

namespace Tarvo {

/// Debits and credits by currency.
class ITransaction : public virtual Object {
public:
    virtual std::int64_t TransactionTimestamp() const = 0;
    virtual int GetCredit(std::string_view currencyId) const = 0;
    virtual int GetDebit(std::string_view currencyId) const = 0;
    /// The credited currencies, in the order of GetAllCredit.
    virtual std::vector<std::string> GetAllIds() const = 0;
    virtual std::vector<int> GetAllDebit() const = 0;
    virtual std::vector<int> GetAllCredit() const = 0;
    virtual bool HasCash() const = 0;
};

/// A change of balances. Make one on the stack: the wallet service keeps what it needs of it.
class Transaction : public GameElement, public ITransaction {
public:
    using Amounts = std::map<std::string, int, std::less<>>;

    using GameElement::InitGameElement;
    /// Signs are ignored. Further calls add other currencies.
    void InitGameElement(std::string_view currencyId, int debitAmount, int creditAmount);
    void InitGameElement(Amounts debits, Amounts credits);
    void Reset() override;

    std::int64_t TransactionTimestamp() const override { return transactionTimestamp; }
    void SetTransactionTimestamp(std::int64_t timestamp) { transactionTimestamp = timestamp; }
    int GetCredit(std::string_view currencyId) const override;
    int GetDebit(std::string_view currencyId) const override;
    std::vector<std::string> GetAllIds() const override;
    std::vector<int> GetAllDebit() const override;
    std::vector<int> GetAllCredit() const override;
    bool HasCash() const override;

    const Amounts& Debits() const { return debit; }
    const Amounts& Credits() const { return credit; }

private:
    std::int64_t transactionTimestamp = 0;
    Amounts credit;
    Amounts debit;
};

} // namespace Tarvo
