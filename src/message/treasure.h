// Wearing, feeding and recasting treasures. The treasures themselves change by the item push.
#pragma once

#include "message/msg_base.h"

namespace message {

// The ranger comes first, unlike in the request for equipment.
struct MsgDoTreasureEquip : Msg<MSG_TAG::TREASURE_EQUIP> {
    int64_t m_nRangerID = 0;
    int64_t m_nTreasureID = 0;

    void Fields(auto& wire) { wire(m_nRangerID, m_nTreasureID); }
};

struct MsgDoTreasureRefine : Msg<MSG_TAG::TREASURE_REFINE> {
    int64_t m_nTreasureID = 0;
    std::vector<int64_t> m_tFed;

    void Fields(auto& wire) { wire(m_nTreasureID, m_tFed); }
};

template <MSG_TAG Type>
struct MsgDoWithTreasureSlot : Msg<Type> {
    int64_t m_nTreasureID = 0;
    int32_t m_nSlot = 0;

    void Fields(auto& wire) { wire(m_nTreasureID, m_nSlot); }
};

using MsgDoTreasureRebuild = MsgDoWithTreasureSlot<MSG_TAG::TREASURE_REBUILD>;
using MsgDoTreasureRebuildConfirm = MsgDoWithTreasureSlot<MSG_TAG::TREASURE_CONFIRMREBUILD>;

using MsgAckTreasureEquip = Ack<MSG_TAG::TREASURE_EQUIP>;
using MsgAckTreasureRefine = Ack<MSG_TAG::TREASURE_REFINE>;
using MsgAckTreasureRebuild = Ack<MSG_TAG::TREASURE_REBUILD>;
using MsgAckTreasureRebuildConfirm = Ack<MSG_TAG::TREASURE_CONFIRMREBUILD>;

}  // namespace message
