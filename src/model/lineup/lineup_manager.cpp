/*
 * Stores each pushed lineup with its total power and answers questions on who is in it and which
 * positions are open. A save reply does not touch the stored lineup; only a push replaces it. The
 * red dot combines lineup, player level and ranger list afresh at each call.
 */
#include "model/lineup/lineup_manager.h"

#include <algorithm>

#include "message/lineup.h"
#include "model/player/player_manager.h"
#include "model/ranger/ranger_manager.h"

namespace model {

LineupManager::LineupManager() : LineupTemplates(rules::LoadLineupTemplates(ContentDir())) {}

void LineupManager::InitMsgMap() {
    // Handled whether accepted or refused, because a refusal must also reach m_onRefused.
    Handle(&LineupManager::OnSaveLineup);
    HandleSuccess(&LineupManager::OnPushLineup);
}

void LineupManager::OnSaveLineup(const message::MsgAckSaveLineup& reply) {
    if (ToastIfRefused(reply) && m_onRefused) m_onRefused();
}

void LineupManager::OnPushLineup(const message::MsgAckLineupPush& push) {
    m_posInfo[push.m_nLineupType] = push.m_tRanger;
    // Power is summed from the lineup just stored, and both are in place before listeners are
    // notified.
    RefreshPower(push.m_nLineupType);
    common::AddNotification(NOTIFY_TAG::LINEUP_INFO_UPDATE);
}

void LineupManager::RefreshPower(LINEUP_TYPE type) {
    int64_t power = 0;
    for (const auto& [pos, id] : GetLineup(type))
        if (const rules::RangerPtr ranger = FindModel<RangerManager>().GetRanger(id)) power += ranger->m_nPower;
    m_powerInfo[type] = power;
}

int LineupManager::GetLineupPop(LINEUP_TYPE type) const {
    // An entry with id 0 does not count as a ranger.
    return static_cast<int>(std::ranges::count_if(GetLineup(type), [](const auto& entry) { return entry.second > 0; }));
}

bool LineupManager::IsRangerAttend(int64_t rangerId, int32_t lineupMask) const {
    for (const auto& [type, lineup] : m_posInfo)
        for (const auto& [pos, id] : lineup)
            if (id == rangerId && (lineupMask & rules::LineupMask(type))) return true;
    return false;
}

bool LineupManager::IsPosOpen(int32_t pos) const {
    const auto& player = FindModel<PlayerManager>().m_PlyInfo;
    // Until the player's data is there, every position counts as closed.
    return player && IsPosOpenByLevel(pos, player->m_nLevel);
}

bool LineupManager::GetIsRedDot() const {
    const rules::Lineup lineup = GetLineup();
    // Starts from all listed rangers and takes one off for each open position in the lineup. With
    // three open positions and two filled, three rangers leave 1 and light the dot; two leave 0
    // and do not.
    auto freeRangers = std::ssize(FindModel<RangerManager>().GetRangerList(rules::FILTER::NONE, 0, 0));
    bool hasEmptyPos = false;
    for (const auto& [pos, level] : m_tOpenTmpl) {
        if (!IsPosOpen(pos)) continue;
        if (lineup.contains(pos)) {
            --freeRangers;
        } else {
            hasEmptyPos = true;
        }
    }
    return hasEmptyPos && freeRangers > 0;
}

bool LineupHasRoom() {
    return FindModel<LineupManager>().GetIsRedDot();
}

}  // namespace model
