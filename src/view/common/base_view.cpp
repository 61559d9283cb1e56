/*
 * Ties the top bar's buttons to handlers that a screen can override, and its currencies and
 * buy-energy button to two signals, which the constructor also sends once so that the first values
 * take the same path as later changes.
 */
#include "view/common/base_view.h"

#include "model/currency/currency_manager.h"
#include "model/currency/energy_manager.h"
#include "view/common/currency_bar.h"
#include "view/core/view_manager.h"

namespace view {

VBase::VBase() {
    Offer("OnHelp", [this] { OnHelp(); });
    Offer("OnReturn", [this] { OnReturn(); });
    Offer("OnClose", [this] { OnClose(); });
    Offer("OnBuyToken", [] { FindModel<EnergyManager>().BuyEnergy(); });

    // The layout is not loaded yet, so the bar is filled by the next flush.
    Listen(NOTIFY_TAG::CURRENCY_UPDATE, [this] { OnUpdateLabel(); });
    AddNotification(NOTIFY_TAG::CURRENCY_UPDATE, std::make_shared<CurrencyManager::ChangeList>());
    Listen(NOTIFY_TAG::PLAYERPARAM_UPDATE, [this] { OnUpdateBtnState(); });
    AddNotification(NOTIFY_TAG::PLAYERPARAM_UPDATE);
}

void VBase::OnUpdateLabel() {
    if (m_nodeIcon) ShowCurrencies(*m_nodeIcon, *m_nodeLabel);
}

// A layout without the buy button leaves the outlet empty and is passed over.
void VBase::OnUpdateBtnState() {
    if (m_btnBuyToken) m_btnBuyToken->SetVisible(EnergyManager::CanBuyEnergy());
}

void VBase::OnHelp() {
    base::Log("VBase: OnReturn");
    Views().OpenReturnView();
}

void VBase::OnClose() {
    base::Log("VBase: OnClose");
    while (Views().GetReturnView()) Views().PopReturnView();
    // Sent once the return entries are gone, so that the menu has no earlier screen to go back to.
    AddNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
}

}  // namespace view
