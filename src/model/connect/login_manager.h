// Hears the answer to the account login. After a success the server's pushes do the rest.
#pragma once

#include "message/account.h"
#include "model/core/manager_base.h"

namespace model {

class LoginManager : public Manager<MGR_TAG::ACCOUNT> {
public:
    void InitMsgMap() override { Handle(&LoginManager::AccountLoginComplete); }

private:
    void AccountLoginComplete(const message::MsgAckAccLogin& reply) { ToastIfRefused(reply); }
};

}  // namespace model
