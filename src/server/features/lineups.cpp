/*
 * Keeps one map from position to ranger id. A request is checked, applied by PutOn or TakeOff, and
 * followed by a push of the whole lineup. A position with nobody on it is absent from the map, and
 * putting a ranger on a new position moves it rather than doubling it.
 */
#include "server/features/lineups.h"

#include "base/lookup.h"
#include "server/features/army_tables.h"
#include "server/features/legion.h"
#include "server/features/rangers.h"

namespace server {
namespace {

constexpr Result NOT_ON_POSITION{0x1001};
constexpr Result LAST_RANGER{0x1002};
constexpr Result POSITION_CLOSED{0x100007};

}  // namespace

void Lineups::Create(Profile profile) {
    // Position 0 means that the ranger starts outside the lineup. The rangers must exist already,
    // as their ids are looked up here.
    for (const StartingRanger& start : Table(LoadStartingArmies).at(profile))
        if (start.m_pos != 0) m_lineup[start.m_pos] = Get<Rangers>().IdOfTemplate(start.m_tmplId);
}

void Lineups::Save(const message::MsgDoSaveLineup& request) {
    Check(request.m_nLineupType == rules::LINEUP_TYPE::NORMAL, BAD_REQUEST);
    Check(Get<Rangers>().Owned().contains(request.m_nRangerID), NO_SUCH_RANGER);
    if (request.m_nOperation == rules::LINEUP_OPERATION::PUT_ON) {
        PutOn(request.m_nRangerID, request.m_nPos);
    } else {
        Check(request.m_nOperation == rules::LINEUP_OPERATION::TAKE_OFF, BAD_REQUEST);
        TakeOff(request.m_nRangerID, request.m_nPos);
    }
    PushLineup();
}

// Whoever stood there takes the ranger's old position, or leaves the lineup when the ranger had none.
void Lineups::PutOn(int64_t rangerId, int32_t pos) {
    const int32_t level = Get<Legion>().Level();
    Check(Table(rules::LoadLineupTemplates).IsPosOpenByLevel(pos, level), POSITION_CLOSED);
    // With A on 1 and B on 2, putting A on 2 moves B to 1. Had 2 been empty, 1 would get 0 and be
    // erased below.
    const int64_t displaced = base::ValueOr(m_lineup, pos);
    for (auto& [other, id] : m_lineup)
        if (id == rangerId) id = displaced;
    m_lineup[pos] = rangerId;
    std::erase_if(m_lineup, [](const auto& entry) { return entry.second == 0; });
}

void Lineups::TakeOff(int64_t rangerId, int32_t pos) {
    Check(base::ValueOr(m_lineup, pos) == rangerId, NOT_ON_POSITION);
    // Keeps the lineup from becoming empty.
    Check(m_lineup.size() > 1, LAST_RANGER);
    m_lineup.erase(pos);
}

}  // namespace server
