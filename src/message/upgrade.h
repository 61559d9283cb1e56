// Growing rangers. The types' names do not tell what travels under them; the classes' names do.
#pragma once

#include "message/msg_base.h"

namespace message {

// One entry per pill: a stack's id repeats for as many of its pills as are used.
struct MsgDoUpgrade : Msg<MSG_TAG::PRACTICE_PRACTICEUPGRADE> {
    int64_t m_nRangerID = 0;
    std::vector<int64_t> m_tItemIDs;

    void Fields(auto& wire) { wire(m_nRangerID, m_tItemIDs); }
};

using MsgAckUpgrade = Ack<MSG_TAG::PRACTICE_PRACTICEUPGRADE>;

struct MsgDoWake : Msg<MSG_TAG::PRACTICE_PRACTICEWAKE> {
    int64_t m_nRangerID = 0;

    void Fields(auto& wire) { wire(m_nRangerID); }
};

using MsgAckWake = Ack<MSG_TAG::PRACTICE_PRACTICEWAKE>;

struct MsgDoComposeRanger : Msg<MSG_TAG::PRACTICE_PRACTICEINFO> {
    int32_t m_nTmplID = 0;

    void Fields(auto& wire) { wire(m_nTmplID); }
};

struct MsgAckComposeRanger : Ack<MSG_TAG::PRACTICE_PRACTICEINFO> {
    int32_t resulttmplid = 0;

    void Fields(auto& wire) { wire(resulttmplid); }
};

struct MsgDoStarRanger : Msg<MSG_TAG::PRACTICE_COMPOSE> {
    int64_t m_nRangerID = 0;

    void Fields(auto& wire) { wire(m_nRangerID); }
};

using MsgAckStarRanger = Ack<MSG_TAG::PRACTICE_COMPOSE>;

}  // namespace message
