// The arena's messages: the own record, the opponents, the win-count rewards, the fight records and the rank list,
// and the requests that challenge, buy challenges, claim a reward and pay off the cooldown.
#pragma once

#include <array>

#include "message/msg_base.h"
#include "rules/combat/combat_enum.h"

namespace message {

enum class CHALLENGE_TYPE : int32_t { CANCHALLENGE = 0, COLDING = 1 };
enum class REWARD_TYPE : int32_t { NOTFINISH = 0, NOTRECEIVE = 1, RECEIVED = 2 };

// The player's own standing. A record with player id 0 holds the terrain alone.
struct ChallengeInfo {
    int32_t challengefield = 0;  // today's terrain, 1 to 4
    int64_t m_nPlayerId = 0;     // only read to know whether the rest follows
    int32_t lastchaltime = 0;    // challenges left today
    int32_t lastchalbuytime = 0;
    int64_t nextstarttime = 0;  // server time from which the next challenge is allowed
    CHALLENGE_TYPE challengestat = CHALLENGE_TYPE::CANCHALLENGE;
    int32_t haschange = 0;  // 1 while there are fight records not yet seen
    int32_t curserialwin = 0;
    int32_t rank = 0;

    bool IsWhole() const { return m_nPlayerId != 0; }

    void Fields(auto& wire) {
        wire(challengefield, m_nPlayerId);
        if (m_nPlayerId == 0) return;
        wire(lastchaltime, lastchalbuytime, nextstarttime, challengestat, haschange, curserialwin, rank);
    }
};

// A lineup position of an opponent: (template id << 10) | level, 0 for none.
constexpr int32_t ArenaSlotTmpl(int32_t value) {
    return value >> 10;
}
constexpr int32_t ArenaSlotLevel(int32_t value) {
    return value & 1023;
}
constexpr int32_t ArenaSlotValue(int32_t tmplId, int32_t level) {
    return (tmplId << 10) | (level & 1023);
}

// An opponent, or an entry of the rank list, which travel in different orders.
struct EnemyInfo {
    int32_t pos = 0;
    int64_t id = 0;  // not above 0: no opponent
    std::string name;
    int32_t headid = 0;
    int32_t fightpower = 0;
    int32_t rank = 0;
    int32_t level = 0;
    std::array<int32_t, 6> rangerMap{};  // positions 1 to 6

    bool IsOpponent() const { return id > 0; }
};

struct RewardInfo {
    int32_t id = 0;  // the tier's win count
    REWARD_TYPE stat = REWARD_TYPE::NOTFINISH;

    bool operator==(const RewardInfo&) const = default;
};

struct CameraInfo {
    int64_t cameraid = 0;
    rules::RESULT_TYPE result = rules::RESULT_TYPE::UNKNOWN;
    int32_t rankchange = 0;  // places gained, or lost when negative
    int64_t targetid = 0;
    int32_t headid = 0;
    std::string name;
    int32_t level = 0;
    int32_t power = 0;
    int64_t time = 0;

    void Fields(auto& wire) {
        wire(cameraid);
        if (cameraid == 0) return;
        wire(result, rankchange, targetid, headid, name, level, power, time);
    }
};

void Fields(Wire& wire, RewardInfo& reward);

struct MsgAckInfoChallenge : Ack<MSG_TAG::ARENA_INFO_CHALLENGE> {
    ChallengeInfo challengeInfo;

    void Fields(auto& wire) { wire(challengeInfo); }
};

using MsgDoInfoEnemy = Msg<MSG_TAG::ARENA_INFO_ENEMY>;

struct MsgAckInfoEnemy : Ack<MSG_TAG::ARENA_INFO_ENEMY> {
    std::map<int32_t, EnemyInfo> enemyInfoMap;  // by slot, 1 to 3

    void Fields(Wire& wire);
};

struct MsgAckInfoReward : Ack<MSG_TAG::ARENA_INFO_REWARD> {
    std::map<int32_t, RewardInfo> rewardInfoMap;  // by win count

    void Fields(Wire& wire);
};

struct MsgAckInfoCamera : Ack<MSG_TAG::ARENA_INFO_CAMERA> {
    std::vector<CameraInfo> cameraMap;

    void Fields(auto& wire) { wire(cameraMap); }
};

struct MsgDoChallengeTarget : Msg<MSG_TAG::ARENA_CHALLENGE_TARGET> {
    int32_t m_nSlot = 0;
    int64_t m_nTargetId = 0;

    void Fields(auto& wire) { wire(m_nSlot, m_nTargetId); }
};

// The battle follows as a push of its own.
using MsgAckChallengeTarget = Ack<MSG_TAG::ARENA_CHALLENGE_TARGET>;

struct MsgDoBuyChallengeTime : Msg<MSG_TAG::ARENA_BUY_CHALLENGETIME> {
    int32_t m_nCount = 0;

    void Fields(auto& wire) { wire(m_nCount); }
};

using MsgAckBuyChallengeTime = Ack<MSG_TAG::ARENA_BUY_CHALLENGETIME>;

struct MsgDoGetSerialWinReward : Msg<MSG_TAG::ARENA_REWARD_SERIALWIN> {
    int32_t m_nWin = 0;

    void Fields(auto& wire) { wire(m_nWin); }
};

using MsgAckGetSerialWinReward = Ack<MSG_TAG::ARENA_REWARD_SERIALWIN>;

using MsgDoRequireRank = Msg<MSG_TAG::ARENA_REQUIRE_RANK>;

struct MsgAckRequireRank : Ack<MSG_TAG::ARENA_REQUIRE_RANK> {
    std::map<int32_t, EnemyInfo> rankMap;  // by rank

    void Fields(Wire& wire);
};

using MsgDoViewChange = Msg<MSG_TAG::ARENA_VIEW_CHANGE>;
using MsgAckViewChange = Ack<MSG_TAG::ARENA_VIEW_CHANGE>;
using MsgDoViewSpeeded = Msg<MSG_TAG::ARENA_VIEW_SPEEDED>;
using MsgAckViewSpeeded = Ack<MSG_TAG::ARENA_VIEW_SPEEDED>;

}  // namespace message
