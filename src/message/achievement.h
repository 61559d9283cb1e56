// Achievements and daily tasks: the pushed states of their nodes, and the claim of one node's reward.
#pragma once

#include "message/msg_base.h"
#include "rules/activity/activity_records.h"

namespace message {

// A reward as the mall and the achievements send it.
struct MallDrop {
    int32_t dropType = 0;  // A DROP_TYPE.
    int32_t dropId = 0;
    int32_t dropAmount = 0;

    void Fields(auto& wire) { wire(dropType, dropId, dropAmount); }
    bool operator==(const MallDrop&) const = default;
};

inline void Fields(auto& wire, rules::AchieveState& state) {
    wire(state.m_nId, state.m_nStat, state.m_nFinishstat);
}

// In the order sent; of two records of one node, the later holds.
struct MsgAckViewAchievemen : Ack<MSG_TAG::ACHIEVEMENT_LIST> {
    std::vector<rules::AchieveState> m_achievemen;

    void Fields(auto& wire) { wire(m_achievemen); }
};

struct MsgDoReceive : Msg<MSG_TAG::ACHIEVEMENT_RECEIVE> {
    int32_t m_nId = 0;

    void Fields(auto& wire) { wire(m_nId); }
};

struct MsgAckReceive : Ack<MSG_TAG::ACHIEVEMENT_RECEIVE> {
    std::vector<MallDrop> mallDrop;

    void Fields(auto& wire) { wire(mallDrop); }
};

}  // namespace message
