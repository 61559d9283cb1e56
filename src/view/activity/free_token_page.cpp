/*
 * Draws the noon and dusk slots and, under them, either the claim for the slot that is open or the
 * wait for the next one. The constructor prepares a grey copy of each slot's art, and ShowSlots
 * then redraws everything from the manager's status, at once and after each update. The buttons
 * just send a message; the page changes when the status does.
 */
#include "view/activity/free_token_page.h"

#include "model/activity/activity_manager.h"
#include "model/activity/free_token_manager.h"
#include "model/core/sync_timer.h"
#include "platform/scene/copies.h"
#include "view/common/countdown.h"

namespace view::activity {
namespace {

using Manager = FreeTokenManager;

// Tags of the children inside a slot. The constructor adds the grey one itself, so it must exist
// before ShowSlot first looks for it.
constexpr int kTime = 1;
constexpr int kStatus = 2;
constexpr int kColours = 3;
constexpr int kGrey = 4;

Manager& FreeToken() {
    return FindModel<ActivityManager>().FreeToken();
}

}  // namespace

VFreeToken::VFreeToken(const rules::ActivityTmpl&, int) {
    On("OnReceive", [] { SendMsg(message::MsgDoFreeEnergyGet{}); });
    On("OnFix", [] { SendMsg(message::MsgDoFreeEnergyGetPast{}); });
    AddLayout("ccb/activity/page/freetoken.ccbi");
    for (Node* slot : {m_nodeNoon.Get().get(), m_nodeDusk.Get().get()}) {
        const Node& colours = slot->Child<Node>(kColours);
        SpritePtr grey = GreyCopy(colours);
        grey->SetAnchor({0, 0});
        // With its anchor in the corner, the copy set at the corner of the art's bounding box
        // covers the same spot, and ShowSlot need only switch between the two.
        grey->SetPosition(colours.BoundingBox().x, colours.BoundingBox().y);
        slot->AddChild(grey, -1, kGrey);
    }
    ShowSlots();
    Listen(NOTIFY_TAG::ACTIVITY_FREETOKEN_UPDATE, [this] { ShowSlots(); });
}

void VFreeToken::ShowSlot(Node& slot, int32_t state) {
    // Only NOT_RECEIVE shows in colour and without a label. Of the other states, RECEIVED has its
    // own label and the rest share the outdated one.
    const bool isOpen = state == Manager::NOT_RECEIVE;
    auto& status = slot.Child<Sprite>(kStatus);
    status.SetVisible(!isOpen);
    if (!isOpen)
        status.SetPicture(state == Manager::RECEIVED ? "view/activity/label_received.png"
                                                     : "view/activity/label_outdated.png");
    slot.Child<Node>(kColours).SetVisible(isOpen);
    slot.Child<Node>(kGrey).SetVisible(!isOpen);
}

void VFreeToken::ShowSlots() {
    const Manager& manager = FreeToken();
    const rules::FreeTokenStatus& status = manager.m_tFreeTokenStatus;
    m_nodeNoon->Child<Label>(kTime).SetText(manager.m_tFreeTokenTmpl.m_sNoonTime);
    m_nodeDusk->Child<Label>(kTime).SetText(manager.m_tFreeTokenTmpl.m_sDuskTime);
    ShowSlot(*m_nodeNoon, status.m_nNoonState);
    ShowSlot(*m_nodeDusk, status.m_nDuskState);

    auto& countdown = m_nodeNextTime->Child<Label>(1);
    // Stops the countdown of an earlier call before the branches, as the first of them returns
    // without starting a new one.
    countdown.ClearUpdate();
    if (status.m_nState != Manager::NONE) {
        const bool isNoon = status.m_nState == Manager::NOON;
        m_nodeCanReceive->SetVisible(true);
        m_nodeCanReceive->Child<Label>(1).SetText(isNoon ? manager.m_tFreeTokenTmpl.m_sNoonTime
                                                         : manager.m_tFreeTokenTmpl.m_sDuskTime);
        m_nodeNextTime->SetVisible(false);
        m_btnReceive->SetVisible(true);
        // The button stays visible for the whole slot, but works only while that slot is
        // unclaimed: at noon with the noon state RECEIVED it is shown disabled.
        m_btnReceive->SetEnabled((isNoon ? status.m_nNoonState : status.m_nDuskState) == Manager::NOT_RECEIVE);
        m_btnFix->SetVisible(false);
        return;
    }
    m_nodeCanReceive->SetVisible(false);
    m_nodeNextTime->SetVisible(true);
    m_btnReceive->SetEnabled(false);
    // Before the first push there is nothing to claim or to make up.
    m_btnReceive->SetVisible(manager.m_bHasStatus && !Manager::CanMakeUp());
    // The two buttons never show together, since one needs CanMakeUp to be false and the other
    // needs it to be true. When making up is possible but no slot is outdated, both are hidden.
    m_btnFix->SetVisible(manager.m_bHasStatus && manager.HasOutdated() && Manager::CanMakeUp());
    // It stays at none left until the next push.
    RunCountdown(countdown, {.due = status.m_nNextTime, .format = CountdownFormat::HoursMinutesSeconds});
}

}  // namespace view::activity
