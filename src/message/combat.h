// The start of a battle, the report of its end, and the request for a replay.
#pragma once

#include "message/msg_base.h"
#include "rules/combat/combat_start.h"

namespace message {

// Both ends must keep this order, as must the other Fields here: values are passed by place,
// without names.
void Fields(auto& wire, rules::FieldPolicy& policy) {
    wire(policy.m_nSource, policy.m_nImageID, policy.m_nAtkInitSuper, policy.m_nDefInitSuper, policy.m_nRandSeed,
         policy.m_nPlayType);
}

void Fields(auto& wire, rules::TmplLevel& entry) {
    wire(entry.nTmplId, entry.nLevel);
}

// An empty entry is the id 0 alone.
void Fields(auto& wire, rules::UnitInfo& unit) {
    wire(unit.m_nUnitID);
    if (unit.m_nUnitID == 0) return;
    // The level and the position travel as one byte each, which holds at most 255.
    wire.As(unit.m_nLevel, uint8_t{});
    wire(unit.m_nTemplateID);
    wire.As(unit.m_nPos, uint8_t{});
    wire.As(unit.m_nInitHp, int32_t{});
    wire(unit.m_nAdapt);
    // The attributes are doubles here but whole numbers on the wire, so a fraction is lost. No
    // count is sent with them, so both ends must hold the same number of values.
    for (double& attr : unit.m_finalAttr.m_tValues) wire.As(attr, int32_t{});
    wire(unit.m_tBuffs, unit.m_tKungfus);
}

void Fields(auto& wire, rules::RewardInfo& reward) {
    wire(reward.m_nType, reward.m_nTmplID, reward.m_nParam, reward.m_nAmount);
}

// Pushed after the reply to whatever request started the battle.
struct MsgAckStartCombat : Ack<MSG_TAG::COMBAT_STARTCOMBAT> {
    rules::CombatStart m_start;

    void Fields(auto& wire) {
        wire(m_start.m_fieldPolicy, m_start.m_tUnitRecords);
        // Empty entries are dropped only once the list has passed, because each takes a place in
        // it. A unit's position survives this, being in m_nPos and not in its index.
        std::erase_if(m_start.m_tUnitRecords, [](const rules::UnitInfo& unit) { return unit.m_nUnitID == 0; });
    }
};

// Shares its tag with the pushed start above, but has a body of its own.
struct MsgDoStartCombat : Msg<MSG_TAG::COMBAT_STARTCOMBAT> {
    int32_t m_nRound = 0;
    int32_t m_nStrategy = 0;

    void Fields(auto& wire) { wire(m_nRound, m_nStrategy); }
};

struct MsgDoCombatEnd : Msg<MSG_TAG::COMBAT_ENDCOMBAT> {
    rules::RESULT_TYPE m_nResult{};
    int32_t m_nRounds = 0;

    void Fields(auto& wire) { wire(m_nResult, m_nRounds); }
};

struct MsgAckCombatEnd : Ack<MSG_TAG::COMBAT_ENDCOMBAT> {
    std::vector<rules::RewardInfo> m_tRewards;

    void Fields(auto& wire) { wire(m_tRewards); }
};

struct MsgDoCameraInfo : Msg<MSG_TAG::CAMERA_INFO> {
    int64_t m_nReplayID = 0;

    void Fields(auto& wire) { wire(m_nReplayID); }
};

// Adds no fields, so it tells no more than any Ack does.
struct MsgAckCameraInfo : Ack<MSG_TAG::CAMERA_INFO> {};

}  // namespace message
