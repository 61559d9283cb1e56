// The skills that the player's rangers know, and learning one from a book.
#pragma once

#include "message/msg_base.h"
#include "rules/kungfu/ranger_kungfu.h"

namespace message {

// A skill arrives with its id, template id and level only.
void Fields(Wire& wire, rules::RangerKungfu& record);

using MsgDoRangerKungfus = Msg<MSG_TAG::KUNGFU_RANGER>;

struct MsgAckRangerKungfus : Ack<MSG_TAG::KUNGFU_RANGER> {
    std::map<int64_t, rules::RangerKungfu> mapRangerKf;

    void Fields(Wire& wire);
};

struct MsgDoLearnKf : Msg<MSG_TAG::KUNGFU_LEARNKF> {
    int64_t m_nRangerID = 0;
    int64_t m_nBookID = 0;

    void Fields(auto& wire) { wire(m_nRangerID, m_nBookID); }
};

struct MsgAckLearnKf : Ack<MSG_TAG::KUNGFU_LEARNKF> {
    rules::RangerKungfu knight;
    int32_t kfitemId = 0;  // The template of the forgotten skill; 0 when the new one took a free slot.

    void Fields(auto& wire) { wire(knight, kfitemId); }
};

}  // namespace message
