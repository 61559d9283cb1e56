// The academy's book shop: buying goods, and selling a skill book.
#pragma once

#include <optional>

#include "message/msg_base.h"

namespace message {

struct MsgDoBuyGoods : Msg<MSG_TAG::SHOP_BUY> {
    int32_t m_nGoodsID = 0;

    void Fields(auto& wire) { wire(m_nGoodsID); }
};

struct BoughtDrop {
    int32_t m_nDropType = 0;
    int32_t m_nTmplID = 0;
    int32_t m_nAmount = 0;

    void Fields(auto& wire) { wire(m_nDropType, m_nTmplID, m_nAmount); }
};

struct MsgAckBuyGoods : Ack<MSG_TAG::SHOP_BUY> {
    std::vector<BoughtDrop> m_tDrops;

    // The template of the last entry, which names the book that was bought; none for an empty list.
    std::optional<int32_t> itemid() const {
        return m_tDrops.empty() ? std::nullopt : std::optional(m_tDrops.back().m_nTmplID);
    }
    void Fields(auto& wire) { wire(m_tDrops); }
};

struct MsgDoSellGoods : Msg<MSG_TAG::SHOP_SELL> {
    int64_t m_nItemID = 0;

    void Fields(auto& wire) { wire(m_nItemID); }
};

using MsgAckSellGoods = Ack<MSG_TAG::SHOP_SELL>;

}  // namespace message
