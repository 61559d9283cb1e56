// Seeking talents on the map of areas, which no screen of the game reaches.
#pragma once

#include "message/msg_base.h"

namespace message {

enum class VISIT_TYPE : int32_t { Normal = 0x0001, Advance = 0x0002 };

struct MsgDoVisitSeekTalents : Msg<MSG_TAG::SEEKTALENTS_VISIT> {
    int32_t m_nAreaID = 0;
    VISIT_TYPE m_nVisitType = VISIT_TYPE::Normal;

    void Fields(auto& wire) { wire(m_nAreaID, m_nVisitType); }
};

struct MsgAckVisitSeekTalents : Ack<MSG_TAG::SEEKTALENTS_VISIT> {
    int32_t m_nLucky = 0;
    int32_t m_nTmplID = 0;  // The ranger found.
    std::string m_sName;
    int32_t m_nStateid = 0;                        // The area.
    VISIT_TYPE m_nVisitType = VISIT_TYPE::Normal;  // Every message's own type is m_nType.

    void Fields(auto& wire) { wire(m_nLucky, m_nTmplID, m_sName, m_nStateid, m_nVisitType); }
};

using MsgDoRequireSeekTalents = Msg<MSG_TAG::SEEKTALENTS_REQUIRE>;

struct MsgAckRequireSeekTalents : Ack<MSG_TAG::SEEKTALENTS_REQUIRE> {
    int32_t m_nLucky = 0;
    int32_t m_nOpenList = 0;

    void Fields(auto& wire) { wire(m_nLucky, m_nOpenList); }
};

}  // namespace message
