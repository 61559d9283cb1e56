// The expedition's messages: a point triggered, a run reset, the lineup sent, and the pushes of progress, of the
// rangers with the hit points that they carry and of the current opponent.
#pragma once

#include "message/msg_base.h"

namespace message {

// What an opened chest gave; a battle point has the type alone.
struct ExpeditionTrigList {
    int32_t type = 0;  // 1 a battle, 2 a chest
    int32_t coin = 0;
    int32_t hero = 0;
    int32_t tmpl = 0;
    int32_t num = 0;

    void Fields(auto& wire) {
        wire(type);
        if (type == 2) wire(coin, hero, tmpl, num);
    }
};

struct ExpeditionInfo {
    int64_t m_nId = 0;
    int32_t m_nStep = 0;  // the current point
    int32_t m_nTodayChallengeTime = 0;
    int32_t m_nChallengeTime = 0;

    void Fields(auto& wire) {
        wire(m_nId);
        if (m_nId != 0) wire(m_nStep, m_nTodayChallengeTime, m_nChallengeTime);
    }
};

struct ExpeditionRanger {
    int64_t m_nRangerId = 0;
    int32_t m_nPos = 0;  // 0: not in the expedition lineup
    int32_t m_nHp = 0;
    int32_t m_nHasLineup = 0;
};

struct ExpeditionMonster {
    int32_t m_nTmplId = 0;
    int32_t m_nPos = 0;
    int32_t m_nHp = 0;  // 0 or less: fallen
};

struct ExpeditionEnemy {
    std::string m_sName;
    int32_t m_nLevel = 0;
    int32_t m_nHeadId = 0;
    std::map<int32_t, ExpeditionMonster> m_tMonsterMap;  // by position
};

struct MsgDoExpeditionTrig : Msg<MSG_TAG::EXPEDITION_TRIG> {
    int32_t m_nPoint = 0;

    void Fields(auto& wire) { wire(m_nPoint); }
};

// A battle point's battle follows as a push of its own.
struct MsgAckExpeditionTrig : Ack<MSG_TAG::EXPEDITION_TRIG> {
    ExpeditionTrigList list;

    void Fields(auto& wire) { wire(list); }
};

using MsgDoExpeditionReset = Msg<MSG_TAG::EXPEDITION_RESET>;
using MsgAckExpeditionReset = Ack<MSG_TAG::EXPEDITION_RESET>;

struct MsgAckExpeditionInfo : Ack<MSG_TAG::EXPEDITION_INFO> {
    ExpeditionInfo info;

    void Fields(auto& wire) { wire(info); }
};

// A record of ranger id 0 is the id alone, and is left out.
struct MsgAckExpeditionRanger : Ack<MSG_TAG::EXPEDITION_RANGER> {
    std::vector<ExpeditionRanger> rangers;

    void Fields(Wire& wire);
};

// An expedition id of 0 ends the message: no opponent.
struct MsgAckExpeditionEnemy : Ack<MSG_TAG::EXPEDITION_ENEMY> {
    int64_t expeditionId = 0;
    ExpeditionEnemy enemy;

    void Fields(Wire& wire);
};

// The whole expedition lineup, in any order.
struct MsgDoExpeditionLineup : Msg<MSG_TAG::EXPEDITION_LINEUP> {
    std::vector<std::pair<int32_t, int64_t>> m_tLineup;  // position, ranger

    void Fields(auto& wire) { wire(m_tLineup); }
};

using MsgAckExpeditionLineup = Ack<MSG_TAG::EXPEDITION_LINEUP>;

}  // namespace message
