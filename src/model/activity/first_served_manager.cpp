/*
 * Follows the first-come tasks, claims their rewards and builds the popup rows for them. A push
 * replaces the whole record and recounts what can be claimed. Claim remembers the id it sends, and
 * the success handler picks the reward by that id, as it reads nothing from the reply.
 */
#include "model/activity/first_served_manager.h"

#include "base/log.h"
#include "base/lookup.h"
#include "model/core/sync_timer.h"
#include "model/item/drop_manager.h"
#include "model/player/player_param_manager.h"
#include "rules/player/currency.h"

namespace model {
namespace {

// The player's creation, which the mail's first parameter keeps.
constexpr int32_t CREATION_TIME = MakeParamTag(MGR_TAG::MAIL, 0);

}  // namespace

FirstServedManager::FirstServedManager()
    : ActivityPart(MGR_TAG::FIRSTSERVED), m_tFirstServedTmpl(rules::LoadFirstServed(ContentDir())) {}

void FirstServedManager::InitMsgMap() {
    HandleSuccess(&FirstServedManager::OnFirstServedInfo);
    HandleSuccess(&FirstServedManager::OnFirstservedReward);
}

// The time runs from the player's creation, which lies in the past and so counts negative: an
// interval of 3600 with a creation 600 seconds ago leaves 3000.
int64_t FirstServedManager::RemainingTime(const rules::FirstServedPart& part) const {
    return part.interval + SecondsUntil(FindModel<PlayerParamManager>().GetParamLong(CREATION_TIME));
}

void FirstServedManager::Claim(int32_t id) {
    m_nRewardid = id;
    SendMsg(message::MsgDoFirstServedReward{.id = id});
}

void FirstServedManager::OnFirstServedInfo(const message::MsgAckFirstServedInfo& push) {
    m_tFirstServedInfo = push.firstServedInfo;
    if (m_tFirstServedInfo.status != 0 && m_tFirstServedInfo.partinfomap.empty())
        base::Log("first-come push without parts");
    // The final reward counts like one part: if it is finished along with two parts, m_nHasChange
    // ends at 3.
    m_nHasChange = m_tFirstServedInfo.status == FINISH ? 1 : 0;
    m_nTaskLength = static_cast<int32_t>(m_tFirstServedInfo.partinfomap.size());
    m_nCurPage = 1;
    int32_t position = 0;
    bool foundFinished = false;
    for (const auto& [id, part] : m_tFirstServedInfo.partinfomap) {
        ++position;
        if (part.status != FINISH) continue;
        ++m_nHasChange;
        // The exchange returns the old flag, so only the first finished part sets the page.
        // Statuses 3, 2, 2 give page 2; with no finished part it stays 1.
        if (!std::exchange(foundFinished, true)) m_nCurPage = position;
    }
}

// The final reward's id is tested before the parts. An id that matches neither gives no rows, and
// items without a known name are left out.
std::vector<PopupItemInfo> FirstServedManager::RewardRows() const {
    std::vector<PopupItemInfo> rows;
    if (m_nRewardid == m_tFirstServedTmpl.id) {
        for (const auto& [itemId, count] : m_tFirstServedTmpl.rewardmap) {
            const DropName name = DropManager::GetDropName(DROP_TYPE::ITEM, itemId);
            if (name.m_bKnown) rows.push_back(DropManager::RewardRow(name, count, itemId));
        }
    } else if (const auto* part = base::Find(m_tFirstServedTmpl.partmap, m_nRewardid)) {
        // With exactly 0 seconds left, the part gold applies.
        const int32_t gold = RemainingTime(*part) > 0 ? part->fullgold : part->partgold;
        rows.push_back(DropManager::RewardRow(DropManager::InQualityColors("元宝", 1), gold,
                                              static_cast<int32_t>(rules::CURRENCY_TYPE::GOLD)));
    }
    return rows;
}

// The counts stay until the next push.
void FirstServedManager::OnFirstservedReward(const message::MsgAckFirstServedReward&) {
    Ui().PushRewards(RewardRows());
    common::AddNotification(NOTIFY_TAG::FIRSTSERVED_UPDATEINFO);
    common::AddNotification(NOTIFY_TAG::ACTIVITY_STATUS_UPDATE);
    common::AddNotification(NOTIFY_TAG::MAIL_MAIN_REDDOT);
    // Cleared only now, since RewardRows above chooses by this id.
    m_nRewardid = 0;
}

}  // namespace model
