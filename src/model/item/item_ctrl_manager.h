// Announces what using or selling an item brought. The inventory itself changes by the item push.
#pragma once

#include "message/item.h"
#include "model/core/manager_base.h"

namespace model {

class ItemCtrlManager : public Manager<MGR_TAG::ITEMCTRL> {
public:
    void InitMsgMap() override;

    // The silver to announce after the next sale, whose reply does not say; whoever sends one sets it first.
    double m_Num = 0;

private:
    void SellItem(const message::MsgAckSellItem& reply);
    void UseItem(const message::MsgAckUseItem& reply);
};

}  // namespace model
