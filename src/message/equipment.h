// Wearing, strengthening, upgrading and selling equipment. The pieces themselves change by the item push.
#pragma once

#include "message/item.h"

namespace message {

// The piece comes first here and the ranger second, while the reply has them the other way round.
// Both are int64_t, so the compiler would not notice a swap.
struct MsgDoEquipEquipment : Msg<MSG_TAG::EQUIPMENT_EQUIP> {
    int64_t m_nEid = 0;
    int64_t m_nRid = 0;

    void Fields(auto& wire) { wire(m_nEid, m_nRid); }
};

struct MsgAckEquipEquipment : Ack<MSG_TAG::EQUIPMENT_EQUIP> {
    int64_t m_nRid = 0;
    int64_t m_nEid = 0;

    void Fields(auto& wire) { wire(m_nRid, m_nEid); }
};

struct MsgDoRefineEquipment : Msg<MSG_TAG::EQUIPMENT_REFINE> {
    int64_t m_nEid = 0;

    void Fields(auto& wire) { wire(m_nEid); }
};

using MsgAckRefineEquipment = Ack<MSG_TAG::EQUIPMENT_REFINE>;

// Names one piece and a list of others, which may be of any length.
struct MsgDoRebuildEquipment : Msg<MSG_TAG::EQUIPMENT_REBUILD> {
    int64_t m_nEid = 0;
    std::vector<int64_t> m_tConsumed;

    void Fields(auto& wire) { wire(m_nEid, m_tConsumed); }
};

// Brings back a single id, which need not be the m_nEid of the request.
struct MsgAckRebuildEquipment : Ack<MSG_TAG::EQUIPMENT_REBUILD> {
    int64_t m_nNewItemId = 0;

    void Fields(auto& wire) { wire(m_nNewItemId); }
};

using MsgDoSellEquipment = MsgDoWithItems<MSG_TAG::EQUIPMENT_SELL>;
using MsgAckSellEquipment = Ack<MSG_TAG::EQUIPMENT_SELL>;

}  // namespace message
