// Changing a lineup, and the push that says how one stands.
#pragma once

#include "message/msg_base.h"
#include "message/util.h"
#include "rules/lineup/lineup.h"

namespace message {

inline constexpr int32_t LINEUP_POS_CLOSED = 0x100007;

// The lineup type defaults to NORMAL, so a change to another lineup has to set it.
struct MsgDoSaveLineup : Msg<MSG_TAG::LINEUP_SAVELINEUP> {
    int64_t m_nRangerID = 0;
    rules::LINEUP_OPERATION m_nOperation{};
    int32_t m_nPos = 0;
    rules::LINEUP_TYPE m_nLineupType = rules::LINEUP_TYPE::NORMAL;

    void Fields(auto& wire) { wire(m_nRangerID, m_nOperation, m_nPos, m_nLineupType); }
};

using MsgAckSaveLineup = Ack<MSG_TAG::LINEUP_SAVELINEUP>;

using MsgDoLineupPush = Msg<MSG_TAG::LINEUP_PUSHLINEUP>;

// A refusal has no body and leaves an empty NORMAL lineup, so check `m_nResult` before taking it
// for the player's.
struct MsgAckLineupPush : Ack<MSG_TAG::LINEUP_PUSHLINEUP> {
    rules::Lineup m_tRanger;
    rules::LINEUP_TYPE m_nLineupType = rules::LINEUP_TYPE::NORMAL;

    void Fields(Wire& wire) {
        SparseMap(wire, m_tRanger, [](int32_t pos) { return pos >= 0; });
        // The type follows the positions, so it is not yet known while they are read.
        wire(m_nLineupType);
    }
};

}  // namespace message
