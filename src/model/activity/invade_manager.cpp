/*
 * Keeps the invasion record and lights the red dot when a challenge falls due. The registered
 * handlers pass each accepted message to the instance that Live returns. An info push stores the
 * record and starts a one-second tick, which waits for the challenge time, raises m_nInfoNum and
 * stops itself. m_nScheduleId is 0 while no tick runs.
 */
#include "model/activity/invade_manager.h"

#include "model/activitypoints/activitypoints_manager.h"
#include "model/core/sync_timer.h"
#include "model/item/item_manager.h"
#include "model/player/player_manager.h"
#include "platform/engine.h"

namespace model {

InvadeManager::InvadeManager()
    : ActivityPart(MGR_TAG::INVADE), rules::InvadeTmpl(rules::LoadInvadeTmpl(ContentDir())) {}

InvadeManager& InvadeManager::Live() {
    return FindModel<ActivitypointsManager>().Invade();
}

void InvadeManager::InitMsgMap() {
    MessageDelegate& delegate = MessageDelegate::Instance();
    // The handlers capture nothing and look the instance up on each message, so they do not depend
    // on the object that registered them. A refused message leaves the state as it was.
    delegate.AddMsgHandle<message::MsgAckInvadeInfo>(MSG_TAG::INVADE_INFO, [](const auto& push) {
        if (!ToastIfRefused(push)) Live().OnInfo(push);
    });
    delegate.AddMsgHandle<message::MsgAckInvadeFreshReward>(MSG_TAG::INVADE_FRESHREWARD, [](const auto& reply) {
        if (!ToastIfRefused(reply)) Live().OnFreshReward(reply);
    });
    delegate.AddMsgHandle<message::MsgAckInvadeChallenge>(MSG_TAG::INVADE_CHALLENGE, [](const auto& reply) {
        if (!ToastIfRefused(reply)) Live().OnChallenge(reply);
    });
}

// The wave goes through RewardWave first, while GetSingle takes it as it is. A formula without a
// result pays 0.
double InvadeManager::GetSilverNum() const {
    const auto level = FindModel<PlayerManager>().Level();
    return common::RunMathFunc(m_wincoinfunc, {{"wave", RewardWave(m_invadeInfo.wave)}, {"level", level}}).value_or(0);
}

const rules::ItemTmpl* InvadeManager::GetSingle() const {
    const rules::SingleReward* single = FindSingle(m_invadeInfo.wave, FindModel<PlayerManager>().Level());
    return single ? FindModel<ItemManager>().GetItemTmpl(single->itemid) : nullptr;
}

void InvadeManager::Challenge() const {
    SendMsg(message::MsgDoInvadeChallenge{});
}

void InvadeManager::FreshReward() const {
    SendMsg(message::MsgDoInvadeFreshReward{});
}

void InvadeManager::OnInfo(const message::MsgAckInvadeInfo& push) {
    m_invadeInfo = push.invadeInfo;
    // The dot goes out and the old tick ends before a new one starts, so repeated pushes never
    // leave two running. If a challenge is due, the tick lights the dot again.
    m_nInfoNum = 0;
    StopTick();
    // An empty record has no time to wait for.
    if (!HasRecord()) return;
    m_nScheduleId = platform::Engine::Current().Timers().Every(*this, 1, [this] { UpdateHandler(); });
}

// Only the streak reward changes; the wave, the challenge time and a running tick stay.
void InvadeManager::OnFreshReward(const message::MsgAckInvadeFreshReward& reply) {
    m_invadeInfo.serialReward = reply.serialReward;
    common::AddNotification(NOTIFY_TAG::INVADE_UPDATE);
}

// After the battle, the result screen leads back to the activity points, wherever the challenge came from.
void InvadeManager::OnChallenge(const message::MsgAckInvadeChallenge&) const {
    const base::Point offset = FindModel<ActivitypointsManager>().m_nPosition;
    Ui().AddReturnView(NOTIFY_TAG::VIEW_VACTIVITYPOINTSMAIN, {m_nPositionIndex, offset});
}

void InvadeManager::UpdateHandler() {
    const auto& hub = FindModel<ActivitypointsManager>();
    const rules::ActivityTmpl* tmpl = LastOfType(hub.m_tActivityTmpl, ActivitypointsManager::INVADE);
    // The tick goes on while the tab is hidden, so the dot can still light once the player reaches
    // the level.
    if (!tmpl || !tmpl->IsShownAt(FindModel<PlayerManager>().Level())) return;
    if (!HasRecord()) return StopTick();
    // The time must have passed: with a challenge time of 1000, second 1000 still waits and 1001
    // goes on.
    if (m_invadeInfo.nextChallengeTime >= GetServerTime()) return;
    // Stopped before the check for remaining waves, as the wait is over either way. The next info
    // push starts it again.
    StopTick();
    if (IsDone()) return;
    m_nInfoNum = 1;
    common::AddNotification(NOTIFY_TAG::ACTIVITY_STATUS_UPDATE);
    common::AddNotification(NOTIFY_TAG::MAIL_MAIN_REDDOT);
}

void InvadeManager::StopTick() {
    // The id is zeroed as it is handed over, so a second call does nothing.
    if (m_nScheduleId != 0) platform::Engine::Current().Timers().Cancel(std::exchange(m_nScheduleId, 0));
}

}  // namespace model
