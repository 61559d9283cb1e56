/*
 * Keeps both free energy slots as last pushed and tells whether one can be claimed or made up. A
 * successful claim only shows its reward; the slot states change with a push alone.
 */
#include "model/activity/free_token_manager.h"

#include "model/item/drop_manager.h"
#include "model/vip/vip_manager.h"
#include "rules/player/currency.h"

namespace model {

FreeTokenManager::FreeTokenManager(const base::XmlNode& activityFile)
    : ActivityPart(MGR_TAG::ACTIVITY), m_tFreeTokenTmpl(rules::ReadFreeTokenTmpl(activityFile)) {}

void FreeTokenManager::InitMsgMap() {
    HandleSuccess(&FreeTokenManager::OnPushState);
    // The tag is named because the claim and the make-up share one handler and one reply type.
    HandleSuccess(&FreeTokenManager::OnReceive, MSG_TAG::ACTIVITY_FREETOKEN_GET);
    HandleSuccess(&FreeTokenManager::OnReceive, MSG_TAG::ACTIVITY_FREETOKEN_GETPAST);
}

bool FreeTokenManager::CanMakeUp() {
    return FindModel<VipManager>().GetVipparama(rules::VipFuncType::FREETOKENFIX) > 0;
}

bool FreeTokenManager::HasOutdated() const {
    return m_tFreeTokenStatus.m_nNoonState == OUTDATED || m_tFreeTokenStatus.m_nDuskState == OUTDATED;
}

int32_t FreeTokenManager::GetInfoNum() const {
    if (!m_bHasStatus) return 0;
    const rules::FreeTokenStatus& status = m_tFreeTokenStatus;
    // An unclaimed slot counts here only in its own period. At DUSK an unclaimed noon slot adds
    // nothing, unless it is OUTDATED and the make-up below is allowed.
    if (status.m_nState == NOON && status.m_nNoonState == NOT_RECEIVE) return 1;
    if (status.m_nState == DUSK && status.m_nDuskState == NOT_RECEIVE) return 1;
    return CanMakeUp() && HasOutdated() ? 1 : 0;
}

void FreeTokenManager::OnPushState(const message::MsgAckFreeEnergyPushState& push) {
    m_tFreeTokenStatus = push.m_status;
    // Status and flag are set before the notifications, so a listener that asks GetInfoNum gets
    // the new answer.
    m_bHasStatus = true;
    common::AddNotification(NOTIFY_TAG::ACTIVITY_FREETOKEN_UPDATE);
    common::AddNotification(NOTIFY_TAG::ACTIVITY_STATUS_UPDATE);
    common::AddNotification(NOTIFY_TAG::MAIL_MAIN_REDDOT);
}

// The state follows in the next push.
void FreeTokenManager::OnReceive(const message::AckMsgBase&) {
    // The amount shown comes from the template, not from the reply.
    const DropName energy{"军令：", base::Color{255, 255, 255}, base::Color{0, 0, 0}};
    Ui().PushRewards({DropManager::RewardRow(energy, m_tFreeTokenTmpl.m_nDropnum,
                                             static_cast<int32_t>(rules::CURRENCY_TYPE::ENERGY))});
}

}  // namespace model
