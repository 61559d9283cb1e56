// The push that keeps the inventory, and the requests that use and sell from it.
#pragma once

#include "message/msg_base.h"
#include "rules/item/drop.h"
#include "rules/item/item.h"

namespace message {

// Has no reply header. On the wire the two collections are one list, in which template 0 marks a deletion.
struct MsgItemPush : Msg<MSG_TAG::ITEM_PUSH> {
    std::vector<int64_t> m_tRemoveList;
    std::map<int64_t, std::shared_ptr<rules::ItemBase>> m_tAddList;

    void Fields(Wire& wire);
};

template <MSG_TAG Type>
struct MsgDoWithItems : Msg<Type> {
    int64_t m_nItemID = 0;
    int32_t m_nNum = 0;

    void Fields(auto& wire) { wire(m_nItemID, m_nNum); }
};

using MsgDoSellItem = MsgDoWithItems<MSG_TAG::ITEMCTRL_SELL_ITEM>;
using MsgAckSellItem = Ack<MSG_TAG::ITEMCTRL_SELL_ITEM>;
using MsgDoUseItem = MsgDoWithItems<MSG_TAG::ITEMCTRL_USE_ITEM>;

struct MsgAckUseItem : Ack<MSG_TAG::ITEMCTRL_USE_ITEM> {
    static constexpr bool BODY_ON_FAILURE = true;

    rules::Drops dropList;

    // The id comes before the type, unlike in every other list of drops.
    void Fields(auto& wire) {
        wire.List(dropList, int32_t{}, [&](rules::Drop& drop) { wire(drop.m_nID, drop.m_nType, drop.m_nAmount); });
    }
};

}  // namespace message
