/*
 * Offers the next energy purchase: checks today's count against the VIP allowance, shows the price
 * in a dialog, and sends the request only when the player confirms.
 */
#include "model/currency/energy_manager.h"

#include "message/currency.h"
#include "model/player/player_param_manager.h"
#include "model/vip/vip_manager.h"

namespace model {
namespace {

int32_t BoughtToday() {
    return FindModel<PlayerParamManager>().GetParam(rules::ENERGY_BOUGHT_TODAY);
}

}  // namespace

EnergyManager::EnergyManager() : m_offer(rules::LoadEnergyOffer(ContentDir())) {}

void EnergyManager::InitMsgMap() {
    HandleRefusal(MSG_TAG::ENERGY_BUYENERGY);
}

bool EnergyManager::CanBuyEnergy() {
    // With an allowance of 3, a player who has bought 2 may buy once more; at 3 it ends.
    return BoughtToday() < FindModel<VipManager>().GetVipparama(VipFuncType::ENERGYBUYTIME);
}

void EnergyManager::BuyEnergy() const {
    // Returns without any message, so a caller that wants to explain the limit must ask
    // CanBuyEnergy itself.
    if (!CanBuyEnergy()) return;
    Ui().PopGoldConfirm({
        .m_text = common::GetDesc("购买") + std::to_string(m_offer.m_nBuyAddition) + common::GetDesc("军令"),
        .m_onConfirm = [] { SendMsg(message::MsgDoBuyEnergy{}); },
        .m_amount = static_cast<double>(m_offer.PriceAfter(BoughtToday())),
    });
}

}  // namespace model
