// Saying a chat line, and hearing one.
#pragma once

#include "message/msg_base.h"
#include "rules/talk/talk.h"

namespace message {

inline void Fields(Wire& wire, rules::TalkInfo& line) {
    wire(line.m_nType, line.m_nPlayerID, line.m_sName, line.m_nVip, line.m_sContent, line.m_nTimeStamp);
}

struct MsgDoSendTalk : Msg<MSG_TAG::TALK_SENDTALK> {
    int32_t m_nChannel = 0;
    std::string m_sContent;

    void Fields(auto& wire) {
        int32_t reserved = 0;
        wire(m_nChannel, m_sContent, reserved);
    }
};

// Everybody's lines, the player's own too.
struct MsgAckSendTalk : Ack<MSG_TAG::TALK_SENDTALK> {
    rules::TalkInfo m_tTalkInfo;

    void Fields(auto& wire) { wire(m_tTalkInfo); }
};

}  // namespace message
