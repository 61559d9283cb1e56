// The captives' messages: the list that the server pushes, a change of one, and the enlistment that nothing sends.
#pragma once

#include "message/msg_base.h"

namespace message {

struct Captive {
    int32_t m_nID = 0;     // the ranger template; 0 for one in the wild, -1 for a filler
    int32_t m_NState = 0;  // 0 in the wild, 1 held, 2 joined; -1 in the wild out of reach
    int32_t m_nSummonTimes = 0;
    int32_t m_nSuccesstime = 0;

    void Fields(auto& wire) { wire(m_nID, m_NState, m_nSummonTimes, m_nSuccesstime); }
};

struct MsgAckCaptive : Ack<MSG_TAG::CAPTIVE_LIST> {
    std::vector<Captive> m_tCaptives;

    void Fields(auto& wire) { wire(m_tCaptives); }
};

struct MsgAckUpSingleCaptive : Ack<MSG_TAG::CAPTIVE_UPDATE> {
    int32_t nSendType = 0;  // 0 added, 1 changed, 2 removed
    Captive m_captive;

    void Fields(auto& wire) { wire(nSendType, m_captive); }
};

struct MsgDoEnlistCaptive : Msg<MSG_TAG::CAPTIVE_ENLISST> {
    int32_t nRangerTmplId = 0;

    void Fields(auto& wire) { wire(nRangerTmplId); }
};

using MsgAckEnlistCaptivee = Ack<MSG_TAG::CAPTIVE_ENLISST>;

}  // namespace message
