// The player's balances as the server pushes them, and each currency's name, icon and text.
#pragma once

#include "message/currency.h"
#include "model/core/manager_base.h"
#include "platform/assets/assets.h"

namespace model {

using rules::CURRENCY_TYPE;

namespace GetAmountText {
std::string INFINITE(double amount);
std::string FINITE(double amount, double max);
}  // namespace GetAmountText

struct CurrencyInfo {
    std::optional<std::string> m_name;
    platform::Picture m_icon;  // absent when the pack has none
};

class CurrencyManager : public Manager<MGR_TAG::CURRENCY> {
public:
    // The parameter of CURRENCY_UPDATE.
    using ChangeList = std::vector<CURRENCY_TYPE>;

    CurrencyManager();
    void InitMsgMap() override;

    int32_t GetCurrency(CURRENCY_TYPE nType) const { return base::ValueOr(m_tCurrency, nType); }
    std::string GetCurrencyText(CURRENCY_TYPE nType) const;
    // What a bar shows beside an icon: energy with its cap, any other currency as its bare amount.
    std::string GetBarText(CURRENCY_TYPE nType) const;
    // Any `iconType` but "big" gives the small icon.
    CurrencyInfo GetCurrencyInfo(CURRENCY_TYPE nType, std::string_view iconType = "normal") const;
    int32_t EnergyCap() const { return rules::EnergyCap(m_tCurrencyTmpl); }

    const rules::CurrencyTemplates m_tCurrencyTmpl;

private:
    void OnPushCurrency(const message::MsgAckCurrencyPushInfo& push);

    rules::Balances m_tCurrency;
};

}  // namespace model
