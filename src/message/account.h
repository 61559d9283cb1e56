// The account login, the first request on every connection after the clock's.
#pragma once

#include "message/msg_base.h"

namespace message {

struct MsgDoAccLogin : Msg<MSG_TAG::ACCOUNT_LOGIN> {
    int64_t m_nAccountID = 0;
    std::string m_sPassword;
    std::string m_sUserName;

    void Fields(auto& wire) { wire(m_nAccountID, m_sPassword, m_sUserName); }
};

struct MsgAckAccLogin : Ack<MSG_TAG::ACCOUNT_LOGIN> {
    std::string m_sVer;
    int32_t m_nCodeVer = 0;
    int64_t m_nPlyID = 0;
    int32_t m_nServerID = 0;

    void Fields(auto& wire) { wire(m_sVer, m_nCodeVer, m_nPlyID, m_nServerID); }
};

}  // namespace message
