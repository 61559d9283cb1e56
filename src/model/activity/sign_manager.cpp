/*
 * Keeps the pushed sign-in record, tells whether today's sign-in is still open and prepares the
 * popup of its reward. The sign-in reply fills m_sPopTxt from the record held at that moment; an
 * info push then replaces the record.
 */
#include "model/activity/sign_manager.h"

#include "base/log.h"
#include "base/lookup.h"
#include "model/activity/activity_manager.h"
#include "model/item/item_manager.h"
#include "model/player/player_manager.h"
#include "model/vip/vip_manager.h"

namespace model {

SignManager::SignManager() : ActivityPart(MGR_TAG::SIGN), m_SignRewardTmplMap(rules::LoadSignRewards(ContentDir())) {}

void SignManager::InitMsgMap() {
    HandleSuccess(&SignManager::OnReqSignSign);
    HandleSuccess(&SignManager::OnReqSignInfo);
    HandleRefusal(MSG_TAG::SIGN_REWARDINFO);
}

int32_t SignManager::GetInfoNum() const {
    const rules::ActivityTmpl* tmpl = LastOfType(FindModel<ActivityManager>().m_tActivityTmpl, ActivityManager::SIGN);
    // A missing or hidden tab counts nothing, so no dot points at a page that the player cannot
    // see.
    if (!tmpl || !tmpl->IsShownAt(FindModel<PlayerManager>().Level())) return 0;
    return m_SignInfo.m_nHasSigned == 0 ? 1 : 0;
}

const rules::SignRewardTmpl* SignManager::RewardOf(int32_t day) const {
    return base::Find(m_SignRewardTmplMap, day);
}

void SignManager::OnReqSignSign(const message::MsgAckSignSign&) {
    // The day of the count held now: the record of the sign-in itself follows this reply.
    m_sPopTxt = {};
    const rules::SignRewardTmpl* reward = RewardOf(m_SignInfo.m_nTimes);
    if (!reward) base::Log("no sign-in reward for day {}", m_SignInfo.m_nTimes);
    // Without a reward or its item the popup text stays empty, yet both notifications still go
    // out.
    if (const auto* item = reward ? FindModel<ItemManager>().GetItemTmpl(reward->m_nTmpl) : nullptr) {
        // The VIP factor multiplies the amount: 50 items at factor 2 show as 100.
        const int32_t factor = FindModel<VipManager>().GetVipparama(rules::VipFuncType::VIPFUNCTYPE_SIGN);
        m_sPopTxt = {item->m_sName, item->m_nQuality, reward->m_nItemnum * factor, reward->m_nTmpl};
    }
    common::AddNotification(NOTIFY_TAG::SIGN_EXC);
    common::AddNotification(NOTIFY_TAG::ACTIVITY_STATUS_UPDATE);
}

void SignManager::OnReqSignInfo(const message::MsgAckSignInfo& push) {
    // A record with id 0 is replaced by a default one, so none of its other fields are kept.
    m_SignInfo = push.m_SignInfo.m_nId != 0 ? push.m_SignInfo : rules::SignInfo{};
    if (m_SignInfo.m_nNextType == 1) common::AddNotification(NOTIFY_TAG::SIGN_UPDATE);
}

}  // namespace model
