/*
 * Keeps the expedition state that the server pushes and answers questions about it. The handlers
 * bound in InitMsgMap fill the progress, the ranger records and the opponent, and the getters
 * combine these with templates, player level and VIP rules. setSaveLineup edits positions in the
 * same ranger records, so local moves and server pushes both show in GteLineupList and
 * IsRangerAttend.
 */
#include "model/expedition/expedition_manager.h"

#include "model/core/presenter.h"
#include "model/player/player_manager.h"
#include "model/vip/vip_manager.h"

namespace model {

ExpeditionManager::ExpeditionManager() : ExpeditionTemplates(rules::LoadExpeditionTemplates(ContentDir())) {}

void ExpeditionManager::InitMsgMap() {
    HandleSuccess(&ExpeditionManager::ExpeditionTrig);
    HandleSuccess(&ExpeditionManager::ExpeditionReset);
    HandleSuccess(&ExpeditionManager::ExpeditionInfo);
    HandleSuccess(&ExpeditionManager::ExpeditionRanger);
    HandleSuccess(&ExpeditionManager::ExpeditionEnemy);
    HandleRefusal(MSG_TAG::EXPEDITION_LINEUP);
}

std::pair<std::map<int32_t, message::ExpeditionRanger>, int> ExpeditionManager::GteLineupList() const {
    std::map<int32_t, message::ExpeditionRanger> lineup;
    int count = 0;
    for (const auto& [id, ranger] : m_tRangerMap) {
        // A position of 0 or below is a ranger that has a record but no place in the lineup.
        if (ranger.m_nPos <= 0) continue;
        lineup[ranger.m_nPos] = ranger;
        ++count;
    }
    return {lineup, count};
}

bool ExpeditionManager::IsRangerAttend(int64_t nRangerID) const {
    const auto found = m_tRangerMap.find(nRangerID);
    return found != m_tRangerMap.end() && found->second.m_nPos > 0;
}

void ExpeditionManager::setSaveLineup(int64_t rid, SAVE_TYPE type, int32_t pos) {
    message::ExpeditionRanger* mover = base::Find(m_tRangerMap, rid);
    // Without a record the mover could not take the place, and the one who held it would be left with none.
    if (type == SAVE_TYPE::PUT && mover) {
        // The two rangers swap: with the mover at 2 and another at 5, a put on 5 leaves the other
        // at 2. A mover without a place hands over its 0, which takes the other out of the lineup.
        // The mover's position is written after the loop, which would otherwise match the mover
        // too and set it back.
        const int32_t former = mover->m_nPos;
        for (auto& [id, ranger] : m_tRangerMap)
            if (ranger.m_nPos == pos) ranger.m_nPos = former;
        mover->m_nPos = pos;
    } else if (type != SAVE_TYPE::PUT && mover) {
        mover->m_nPos = 0;
    }
    common::AddNotification(NOTIFY_TAG::EXPEDITION_LINEUPUPDATE);
}

std::pair<double, int32_t> ExpeditionManager::getCurrency(int32_t stageId) const {
    return Currency(stageId, FindModel<PlayerManager>().Level()).value_or(std::pair{0.0, 0});
}

int32_t ExpeditionManager::getChallengeTimes() const {
    const int32_t vip = FindModel<VipManager>().GetVipparama(rules::VipFuncType::EXPEDITION);
    const int32_t today = m_tExpeditionInfo ? m_tExpeditionInfo->m_nTodayChallengeTime : 0;
    // With 2 runs from VIP, 1 free run and 4 taken today this gives -1.
    return vip + m_tExpeditionConst.m_nFreetimes - today;
}

void ExpeditionManager::ExpeditionTrig(const message::MsgAckExpeditionTrig& reply) {
    if (reply.list.type == static_cast<int32_t>(rules::EXPEDITION_POINT::CHEST)) {
        if (auto* presenter = FindPresenter<ExpeditionPresenter>()) presenter->ShowChest(reply.list);
        common::AddNotification(NOTIFY_TAG::EXPEDITION_STAGEUPDATE);
        return;
    }
    Ui().AddReturnView(NOTIFY_TAG::EXPEDITION_OPEN, {});
}

void ExpeditionManager::ExpeditionReset(const message::MsgAckExpeditionReset&) {
    m_nPreChallengeId = 1;
    common::AddNotification(NOTIFY_TAG::EXPEDITION_STAGEUPDATE, false);
}

void ExpeditionManager::ExpeditionInfo(const message::MsgAckExpeditionInfo& push) {
    m_tExpeditionInfo.reset();
    // A push with id 0 leaves the field empty, so getChallengeTimes then counts no runs as taken.
    if (push.info.m_nId != 0) m_tExpeditionInfo = push.info;
}

void ExpeditionManager::ExpeditionRanger(const message::MsgAckExpeditionRanger& push) {
    // A pushed record replaces the one with the same id, local position included; rangers absent
    // from the push keep theirs.
    for (const message::ExpeditionRanger& ranger : push.rangers) m_tRangerMap[ranger.m_nRangerId] = ranger;
}

void ExpeditionManager::ExpeditionEnemy(const message::MsgAckExpeditionEnemy& push) {
    m_tExpeditionEnemy.reset();
    if (push.expeditionId != 0) m_tExpeditionEnemy = push.enemy;
}

}  // namespace model
