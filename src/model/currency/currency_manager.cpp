/*
 * Stores the balances that the server pushes and turns them into text, names and icons for
 * display. OnPushCurrency writes all balances of a push before it sends a single notification with
 * the changed types, so a listener that asks for text then gets the new amounts.
 */
#include "model/currency/currency_manager.h"

#include "base/log.h"
#include "base/number.h"
#include "model/core/optional_picture.h"

namespace model {

std::string GetAmountText::INFINITE(double amount) {
    return base::FormatNumber(amount);
}

std::string GetAmountText::FINITE(double amount, double max) {
    return INFINITE(amount) + "/" + INFINITE(max);
}

CurrencyManager::CurrencyManager() : m_tCurrencyTmpl(rules::LoadCurrencyTemplates(ContentDir())) {}

void CurrencyManager::InitMsgMap() {
    Handle(&CurrencyManager::OnPushCurrency);
}

// Serves only the types listed in the switch; energy alone is shown against its cap.
std::string CurrencyManager::GetCurrencyText(CURRENCY_TYPE nType) const {
    base::Log("currency type : {}", static_cast<int32_t>(nType));
    switch (nType) {
        case CURRENCY_TYPE::COIN:
        case CURRENCY_TYPE::GOLD:
        case CURRENCY_TYPE::SCORE:
        case CURRENCY_TYPE::PAYMENT: return GetAmountText::INFINITE(GetCurrency(nType));
        case CURRENCY_TYPE::ENERGY: return GetAmountText::FINITE(GetCurrency(nType), EnergyCap());
        default: return "unknown";
    }
}

std::string CurrencyManager::GetBarText(CURRENCY_TYPE nType) const {
    // Other types skip GetCurrencyText, because its switch answers "unknown" for those it doesn't
    // list.
    return nType == CURRENCY_TYPE::ENERGY ? GetCurrencyText(nType) : GetAmountText::INFINITE(GetCurrency(nType));
}

CurrencyInfo CurrencyManager::GetCurrencyInfo(CURRENCY_TYPE nType, std::string_view iconType) const {
    CurrencyInfo info;
    // The name stays absent for a type without a template; the icon is looked up regardless.
    if (const auto* tmpl = base::Find(m_tCurrencyTmpl, nType)) info.m_name = tmpl->m_sName;
    const char* folder = iconType == "big" ? "currency_big" : "currency";
    // The file is named by the type's number: type 2 with "big" gives
    // view/icon/currency_big/2.png.
    const std::string icon = fmt::format("view/icon/{}/{}.png", folder, static_cast<int32_t>(nType));
    info.m_icon = LoadIfPresent(icon);
    return info;
}

void CurrencyManager::OnPushCurrency(const message::MsgAckCurrencyPushInfo& push) {
    const auto changed = std::make_shared<ChangeList>();
    for (const auto& [type, balance] : push.m_tCurrency) {
        base::Log("get player currency type:{} value:{}", static_cast<int32_t>(type), balance);
        // A push carries the new balance, not a difference, and types it leaves out keep their old
        // one.
        m_tCurrency[type] = balance;
        changed->push_back(type);
    }
    if (!changed->empty()) common::DispatchNotification(NOTIFY_TAG::CURRENCY_UPDATE, changed);
}

}  // namespace model
