/*
 * Turns successful sell and use replies into a reward popup, followed by a backpack notification.
 */
#include "model/item/item_ctrl_manager.h"

#include "model/item/drop_manager.h"
#include "rules/player/currency.h"

namespace model {

void ItemCtrlManager::InitMsgMap() {
    HandleSuccess(&ItemCtrlManager::SellItem);
    HandleSuccess(&ItemCtrlManager::UseItem);
}

void ItemCtrlManager::SellItem(const message::MsgAckSellItem&) {
    // The sale's row is put together here from m_Num, whereas a use reply carries its own drop
    // list for RewardRows.
    const DropName silver{"银两", base::Color{255, 255, 255}, base::Color{0, 0, 0}};
    Ui().PushRewards({DropManager::RewardRow(silver, m_Num, static_cast<int32_t>(rules::CURRENCY_TYPE::COIN))});
    common::AddNotification(NOTIFY_TAG::BACKPACK_UPDATE);
}

void ItemCtrlManager::UseItem(const message::MsgAckUseItem& reply) {
    Ui().PushRewards(DropManager::RewardRows(reply.dropList));
    common::AddNotification(NOTIFY_TAG::BACKPACK_UPDATE);
}

}  // namespace model
