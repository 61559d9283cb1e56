// Training, which no screen of the game reaches. Its compose pair shares names with the one that is used, and types
// with composing and raising stars, so it keeps to a namespace of its own.
#pragma once

#include "message/msg_base.h"

namespace message::practice {

struct PracticeInfo {
    int32_t m_nAttrid = 0;
    int32_t m_nLvl = 0;
    int32_t m_nExp = 0;

    bool operator==(const PracticeInfo&) const = default;
};

// A ranger's training, by trained attribute. An id of 0 carries no entries; so does an attribute id of 0.
struct RangerPractice {
    int64_t m_nID = 0;
    std::map<int32_t, PracticeInfo> m_tPracticeInfo;

    void Fields(Wire& wire) {
        wire(m_nID);
        if (m_nID == 0) return;
        auto count = static_cast<int32_t>(m_tPracticeInfo.size());
        wire(count);
        if (!wire.Reading()) {
            for (auto& [attrId, info] : m_tPracticeInfo) wire(info.m_nAttrid, info.m_nLvl, info.m_nExp);
            return;
        }
        m_tPracticeInfo.clear();
        for (int32_t i = 0; i < count; ++i) {
            PracticeInfo info;
            wire(info.m_nAttrid);
            if (info.m_nAttrid == 0) continue;
            wire(info.m_nLvl, info.m_nExp);
            m_tPracticeInfo.insert_or_assign(info.m_nAttrid, info);
        }
    }
};

struct MsgDoPractice : Msg<MSG_TAG::PRACTICE_PRACTICE> {
    int64_t m_nRangerID = 0;
    int32_t m_nAttrType = 0;
    std::vector<int64_t> m_tConsumed;

    void Fields(auto& wire) { wire(m_nRangerID, m_nAttrType, m_tConsumed); }
};

struct MsgAckPractice : Ack<MSG_TAG::PRACTICE_PRACTICE> {
    RangerPractice m_tRecord;

    void Fields(auto& wire) { wire(m_tRecord); }
};

struct MsgDoPracticeInfo : Msg<MSG_TAG::PRACTICE_PRACTICEINFO> {
    int64_t m_nRangerID = 0;

    void Fields(auto& wire) { wire(m_nRangerID); }
};

struct MsgAckPracticeInfo : Ack<MSG_TAG::PRACTICE_PRACTICEINFO> {
    std::vector<RangerPractice> m_tRecords;

    void Fields(auto& wire) { wire(m_tRecords); }
};

struct MsgDoComposeRanger : Msg<MSG_TAG::PRACTICE_COMPOSE> {
    int32_t m_nTmplID = 0;
    int32_t m_nGeneralSouls = 0;

    void Fields(auto& wire) { wire(m_nTmplID, m_nGeneralSouls); }
};

struct MsgAckComposeRanger : Ack<MSG_TAG::PRACTICE_COMPOSE> {
    int32_t m_nTmplID = 0;
    int32_t m_nDropType = 0;
    int32_t m_nAmount = 0;

    void Fields(auto& wire) { wire(m_nTmplID, m_nDropType, m_nAmount); }
};

}  // namespace message::practice
