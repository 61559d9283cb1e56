/*
 * Keeps the pushed achievement states by id and rebuilds two sorted display lists from them on
 * each list push. Claim stores the node's id and sends the request; a list push that arrives while
 * the claim is pending drops that node, and the reply ends the claim and shows the rewards. The
 * lists share their records with the map.
 */
#include "model/achievement/achievement_manager.h"

#include <algorithm>

#include "base/log.h"
#include "base/lookup.h"
#include "model/item/drop_manager.h"

namespace model {

AchievementManager::AchievementManager() : m_tAchieveTmplMap(rules::LoadAchieveTmpls(ContentDir())) {}

void AchievementManager::InitMsgMap() {
    HandleSuccess(&AchievementManager::OnAchievementList);
    // Registered without the success filter, because OnReceive must also run on a refusal to clear
    // nodeId.
    Handle(&AchievementManager::OnReceive);
}

void AchievementManager::Claim(int32_t id) {
    // Set before sending, so a list push that overtakes the reply already finds the pending id.
    nodeId = id;
    SendMsg(message::MsgDoReceive{.m_nId = id});
}

void AchievementManager::OnAchievementList(const message::MsgAckViewAchievemen& push) {
    // A merge by id: records that the push does not name stay as they are.
    for (const rules::AchieveState& state : push.m_achievemen) {
        auto record = std::make_shared<AchieveInfo>();
        static_cast<rules::AchieveState&>(*record) = state;
        m_tAchieveInfo[state.m_nId] = std::move(record);
    }
    // The node of a pending claim; its reward is on its way. Without one, nothing goes.
    if (nodeId != 0) m_tAchieveInfo.erase(nodeId);

    canReceive = 0;
    AchieveList achievements;
    AchieveList dailyTasks;
    for (const auto& [id, record] : m_tAchieveInfo) {
        const rules::AchieveNodeTmpl* tmpl = base::Find(m_tAchieveTmplMap, id);
        if (!tmpl) {
            base::Log("achievement {} has no template", id);
            continue;
        }
        // Skipped before the template is attached, so a fresh record in neither list keeps a null
        // m_tTemp.
        if (tmpl->m_nVisible != 1 || record->m_nStat == GET) continue;
        record->m_tTemp = tmpl;
        (tmpl->m_nCanFresh == 0 ? achievements : dailyTasks).push_back(record);
        if (record->m_nStat == FINISH) ++canReceive;
    }
    // Ids 7, 9 and 3 with states 1, 2 and 1 come out as 9, 3, 7.
    const auto byStateThenId = [](const auto& a, const auto& b) {
        return a->m_nStat != b->m_nStat ? a->m_nStat > b->m_nStat : a->m_nId < b->m_nId;
    };
    std::ranges::sort(achievements, byStateThenId);
    std::ranges::sort(dailyTasks, byStateThenId);
    m_tAchieveList = std::move(achievements);
    m_tDailyTaskList = std::move(dailyTasks);
    common::AddNotification(NOTIFY_TAG::ACHIEVEMENT_RECEIVE);
}

void AchievementManager::OnReceive(const message::MsgAckReceive& reply) {
    // Also after a refusal, or the next push would take the record of a node that paid nothing.
    nodeId = 0;
    if (ToastIfRefused(reply)) return;
    rules::Drops drops;
    for (const message::MallDrop& drop : reply.mallDrop)
        drops.push_back({rules::DROP_TYPE{drop.dropType}, drop.dropId, drop.dropAmount});
    Ui().PushRewards(DropManager::RewardRows(drops));
    common::AddNotification(NOTIFY_TAG::ACHIEVEMENT_UPDATE);
}

bool RewardsWait() {
    return FindModel<AchievementManager>().canReceive != 0;
}

}  // namespace model
