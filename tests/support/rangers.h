// Rangers and lineups as a test pushes them, when it plays the server.
#pragma once

#include "message/lineup.h"
#include "message/ranger.h"

namespace test {

// Fields without a parameter here keep the defaults of rules::Ranger.
inline rules::Ranger MakeRanger(int64_t id, int32_t tmplId, int32_t level = 1, int32_t quality = 3,
                                int32_t power = 100) {
    rules::Ranger ranger;
    ranger.m_nID = id;
    ranger.m_nTmplID = tmplId;
    ranger.m_nLevel = level;
    ranger.m_nQuality = quality;
    ranger.m_nPower = power;
    return ranger;
}

inline message::MsgAckViewRanger RangerPush(std::vector<rules::Ranger> rangers) {
    return {.m_tRangers = std::move(rangers)};
}

// Despite its name, m_tRanger takes the whole lineup. Like RangerPush, this takes its argument by
// value and moves it in, so a caller who passes a variable keeps his own copy.
inline message::MsgAckLineupPush LineupPush(rules::Lineup lineup,
                                            rules::LINEUP_TYPE type = rules::LINEUP_TYPE::NORMAL) {
    return {.m_tRanger = std::move(lineup), .m_nLineupType = type};
}

}  // namespace test
