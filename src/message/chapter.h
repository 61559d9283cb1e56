// The campaign: challenges, wipe-outs and star chests, and the pushes of progress, tries and stars.
#pragma once

#include <set>

#include "message/msg_base.h"
#include "rules/chapter/chapter_records.h"

namespace message {

void Fields(auto& wire, rules::CityDrop& drop) {
    wire(drop.m_nType, drop.m_nId, drop.m_nValue);
}

void Fields(auto& wire, rules::ChapterStarReward& stars) {
    wire(stars.m_nStar, stars.m_nGetStar);
}

struct MsgDoChapterChlg : Msg<MSG_TAG::CHAPTER_CHALLENGE> {
    int32_t m_nStageTag = 0;

    void Fields(auto& wire) { wire(m_nStageTag); }
};

// The battle follows as a push of its own.
using MsgAckChapterChlg = Ack<MSG_TAG::CHAPTER_CHALLENGE>;

using MsgDoChapterInfo = Msg<MSG_TAG::CHAPTER_INFO>;

struct MsgAckChapterInfo : Ack<MSG_TAG::CHAPTER_INFO> {
    // Stage tags: the highest cleared stage of the normal cities, of the elite cities, and of each activity city.
    std::vector<int32_t> m_Progress;

    void Fields(auto& wire) { wire(m_Progress); }
};

struct MsgAckChapterOpenInfo : Ack<MSG_TAG::CHAPTER_OPENINFO> {
    std::set<int32_t> m_tCloseMap;  // City keys.

    void Fields(Wire& wire);
};

struct MsgAckChallengeTimes : Ack<MSG_TAG::CHAPTER_CHALLENGETIMES> {
    std::map<int32_t, int32_t> m_tChallengeTimes;  // Tries used, by stage tag.

    void Fields(auto& wire) { wire(m_tChallengeTimes); }
};

struct MsgAckChallengeStarInfo : Ack<MSG_TAG::CHAPTER_STARINFO> {
    std::map<int32_t, rules::ChapterStarReward> m_tStarInfo;  // By city key.

    void Fields(auto& wire) { wire(m_tStarInfo); }
};

struct MsgDoChapterWipeOut : Msg<MSG_TAG::CHAPTER_WIPEOUT> {
    int32_t m_nCityKey = 0;
    int32_t m_nTimes = 0;

    void Fields(auto& wire) { wire(m_nCityKey, m_nTimes); }
};

struct MsgAckChapterWipeOut : Ack<MSG_TAG::CHAPTER_WIPEOUT> {
    rules::SweepDrops m_dropItemList;

    void Fields(Wire& wire);
};

struct MsgAckKillReward : Ack<MSG_TAG::CHAPTER_KILLREWARD> {
    std::map<int32_t, rules::ChpaterKillReward> killrewardmap;  // By city key.

    void Fields(Wire& wire);
};

struct MsgDoGetStarReward : Msg<MSG_TAG::CHAPTER_GETSTARREWARD> {
    int32_t m_nCityKey = 0;

    void Fields(auto& wire) { wire(m_nCityKey); }
};

struct MsgAckGetStarReward : Ack<MSG_TAG::CHAPTER_GETSTARREWARD> {
    int32_t m_preStar = 0;  // The stars paid out before this claim.
    std::vector<rules::CityDrop> m_dropList;

    void Fields(auto& wire) { wire(m_preStar, m_dropList); }
};

}  // namespace message
