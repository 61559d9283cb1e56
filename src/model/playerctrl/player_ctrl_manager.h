// Keeps the profile of the player who was viewed last, and reports a refused change of head.
#pragma once

#include "message/playerctrl.h"
#include "model/core/manager_base.h"

namespace model {

class PlayerCtrlManager : public Manager<MGR_TAG::PLAYERCTRL> {
public:
    void InitMsgMap() override {
        HandleSuccess(&PlayerCtrlManager::OnOpenViewPlayer);
        HandleRefusal(message::MsgAckChangeHead::TYPE);
    }

    rules::PlayerViewInfo playerInfo;

private:
    void OnOpenViewPlayer(const message::MsgAckViewPlayer& reply) {
        playerInfo = reply.playerInfo;
        common::DispatchNotification(NOTIFY_TAG::PLAYERCTRL_UPDATE_INFO, playerInfo.id);
    }
};

}  // namespace model
