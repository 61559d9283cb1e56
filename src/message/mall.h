// The mall's buy counts and purchases. The book shop has messages of the same names for its own type.
#pragma once

#include <map>

#include "message/msg_base.h"

namespace message::mall {

// How often the player bought a goods, in the server's counting period.
struct MallInfo {
    int32_t id = 0;
    int32_t butTimes = 0;

    void Fields(auto& wire) { wire(id, butTimes); }
};

struct MallDrop {
    int32_t dropType = 0;  // rules::DROP_TYPE
    int32_t dropId = 0;
    int32_t dropAmount = 0;

    void Fields(auto& wire) { wire(dropType, dropId, dropAmount); }
};

// The records that changed, by goods id.
struct MsgAckMallInfo : Ack<MSG_TAG::MALL_SELECT> {
    std::map<int32_t, MallInfo> mallMap;

    void Fields(auto& wire) {
        std::vector<MallInfo> records;
        for (const auto& [id, record] : mallMap) records.push_back(record);
        wire(records);
        if (!wire.Reading()) return;
        mallMap.clear();
        for (const MallInfo& record : records) mallMap.insert_or_assign(record.id, record);
    }
};

struct MsgDoBuyGoods : Msg<MSG_TAG::MALL_BUY_GOODS> {
    int32_t m_nGoodsID = 0;

    void Fields(auto& wire) { wire(m_nGoodsID); }
};

struct MsgAckBuyGoods : Ack<MSG_TAG::MALL_BUY_GOODS> {
    std::vector<MallDrop> mallDrop;  // in the order paid

    void Fields(auto& wire) { wire(mallDrop); }
};

}  // namespace message::mall
