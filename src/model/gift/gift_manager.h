// Tells the player whether a gift code was accepted.
#pragma once

#include "message/gift.h"
#include "model/core/manager_base.h"

namespace model {

class GiftManager : public Manager<MGR_TAG::GIFT> {
public:
    void InitMsgMap() override { HandleSuccess(&GiftManager::OnReceive); }

private:
    void OnReceive(const message::MsgAckGiftReceive&) { Ui().PopError("领取成功！"); }
};

}  // namespace model
