#pragma once

#include "services/api/IWalletProvider.h"

namespace Tarvo {

/// One currency of a wallet. The balance already includes the credit and the debit, which await the backend's word.
struct CurrencyWrapper {
    std::string id;
    int balance = 0;
    int credit = 0;
    int debit = 0;
};

/// Balances that never go below 0. Operations on a currency that it does not hold do nothing, and signs are ignored.
class Wallet final : public GameElement, public IWallet {
public:
    using GameElement::InitGameElement;
    void InitGameElement(std::vector<CurrencyWrapper> currencies);
    void Reset() override;

    std::span<const CurrencyWrapper> Currencies() const { return currencyData; }
    int CurrencyCount() const override { return static_cast<int>(currencyData.size()); }
    int GetDebit(int index) const override { return at(index).debit; }
    int GetCredit(int index) const override { return at(index).credit; }
    int GetBalance(int index) const override { return at(index).balance; }
    int GetDebit(std::string_view id) const override { return GetDebit(IndexOf(id)); }
    int GetCredit(std::string_view id) const override { return GetCredit(IndexOf(id)); }
    int GetBalance(std::string_view id) const override { return GetBalance(IndexOf(id)); }
    bool HasCurrency(std::string_view id) const override { return IndexOf(id) >= 0; }
    bool HasCash() const override;
    /// -1 for a currency that it does not hold.
    int IndexOf(std::string_view id) const;

    void ResetDebitAndCredit(int index);
    void ResetDebitAndCredit(std::string_view id) { ResetDebitAndCredit(IndexOf(id)); }
    void SetCurrencyBalance(std::string_view id, int value, bool setDebitAndCredit);
    /// The debit records only what there was to remove.
    void RemoveAmount(int index, int amount);
    void RemoveAmount(std::string_view id, int amount) { RemoveAmount(IndexOf(id), amount); }
    void AddAmount(int index, int amount);
    void AddAmount(std::string_view id, int amount) { AddAmount(IndexOf(id), amount); }

    /// Takes the backend's balance, which includes the debit and credit that were sent. The rest still count on top.
    void Confirm(std::string_view id, int confirmedBalance, int sentDebit, int sentCredit);

private:
    CurrencyWrapper* find(int index) { return holds(index) ? &currencyData[index] : nullptr; }
    CurrencyWrapper at(int index) const { return holds(index) ? currencyData[index] : CurrencyWrapper(); }
    bool holds(int index) const { return index >= 0 && index < CurrencyCount(); }

    std::vector<CurrencyWrapper> currencyData;
};

} // namespace Tarvo
