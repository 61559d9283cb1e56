/*
 * Shows the final reward and a strip of task cards that wraps round. A swipe is measured by the
 * touch handler, judged by SwipeOf and carried out by OnSwitchInfo, which lays the cards out anew,
 * slides by one card and moves m_nCurPage. FollowShownCard then points the single claim button at
 * the card in view. An update from the model goes through Refresh, which redraws the final claim
 * and the shown card, then sets that button again.
 */
#include "view/activity/first_served_page.h"

#include "model/activity/activity_manager.h"
#include "model/activity/first_served_manager.h"
#include "model/item/item_manager.h"
#include "view/common/reward_row.h"
#include "view/smithy/detail_info.h"

namespace view::activity {
namespace {

constexpr double kIconStep = 112;
constexpr double kSwipe = 10;

FirstServedManager& FirstServed() {
    return FindModel<ActivityManager>().FirstServed();
}

}  // namespace

VFirstServed::VFirstServed(const rules::ActivityTmpl&, int) {
    On("OnReceive", [] {
        FirstServedManager& manager = FirstServed();
        // The final reward is claimed under the activity's own id, a single task under its part
        // id; both go through the same call.
        manager.Claim(manager.m_tFirstServedTmpl.id);
    });
    On("OnReceiveSingle", [this] { FirstServed().Claim(m_nClaimedPart); });
    AddLayout("ccb/activity/page/firstserved.ccbi");
    m_receivesingle->SetEnabled(false);
    ShowFinalReward();

    for (const auto& [id, part] : FirstServed().m_tFirstServedInfo.partinfomap)
        m_cards.push_back(m_infoScroll->Container()->Add<VTaskNode>(part));
    // The scroll view's own dragging is off, because HandleSwipes moves the strip by whole cards.
    m_infoScroll->SetTouchEnabled(false);
    // There is room for at least two cards: one card gives 676, five give 1690.
    m_infoScroll->SetContainerSize({CARD_STEP * std::max<size_t>(m_cards.size(), 2), m_infoScroll->ViewSize().height});
    HandleSwipes();

    // Must come before the next two calls, which place the cards and set the buttons by this page.
    m_nCurPage = FirstServed().m_nCurPage;
    OnSwitchInfo(NONE);
    Refresh();
    Listen(NOTIFY_TAG::FIRSTSERVED_UPDATEINFO, [this] { Refresh(); });
}

void VFirstServed::ShowFinalReward() {
    int place = 0;
    for (const auto& [itemId, count] : FirstServed().m_tFirstServedTmpl.rewardmap) {
        const rules::ItemTmpl* item = FindModel<ItemManager>().GetItemTmpl(itemId);
        auto icon = RewardIcon(
            *m_itmelist, DROP_TYPE::ITEM, itemId,
            {
                .count = std::to_string(count),
                .clickFunc =
                    [item, count = count](int32_t) {
                        // An item without a template still gets its icon, but a click on it opens
                        // nothing.
                        if (item) smithy::VSmithyDetailInfo::Open({.itemtmpl = item, .num = count, .showtype = false});
                    },
                .priority = SCROLL_PRIORITY,
            });
        icon->SetPosition(place++ * kIconStep, 0);
    }
}

VFirstServed::DIRECTION SwipeOf(double travelled, double lastMove) {
    // The last move must agree with the direction: 50 points to the left ending in a move of -3 is
    // LEFT, but ending in a move of 2 it is NONE, since the finger had turned back. A touch that
    // never moved has a last move of 0 and is NONE too.
    if (travelled < -kSwipe && lastMove < 0) return VFirstServed::LEFT;
    if (travelled > -kSwipe && lastMove > 0) return VFirstServed::RIGHT;
    return VFirstServed::NONE;
}

void VFirstServed::HandleSwipes() {
    m_layerview->HandleTouches({
        .priority = SCROLL_PRIORITY,
        .covers = [this](Point world) { return m_layerview->Contains(world); },
        .began =
            [this](const Touch& touch) {
                m_touchStartX = touch.position.x;
                m_lastMove = 0;
                return true;
            },
        .moved = [this](const Touch& touch) { m_lastMove = touch.Delta().x; },
        .ended =
            [this](const Touch& touch) {
                const DIRECTION direction = SwipeOf(touch.position.x - m_touchStartX, m_lastMove);
                if (direction != NONE) OnSwitchInfo(direction);
            },
    });
}

void VFirstServed::PlaceCards(int step) {
    const int count = static_cast<int>(m_cards.size());
    for (int place = 0; place < count; ++place) {
        // In C++ the remainder of a negative number is negative, so count is added before the
        // second remainder. With page 1 of 5 and a step of -1, place 1 gives -1, then 4, which is
        // the fifth card.
        const int card = ((m_nCurPage - 1 + step * place) % count + count) % count;
        m_cards[card]->SetPosition(place * CARD_STEP, 0);
    }
}

void VFirstServed::OnSwitchInfo(DIRECTION direction) {
    const int count = static_cast<int>(m_cards.size());
    if (direction == NONE || count <= 1) {
        m_infoScroll->SetOffset({0, 0}, true);
        if (count > 0) PlaceCards(1);
    } else {
        // The old card goes to place 0 and the wanted one to place 1 whichever way the swipe went,
        // so the slide below is the same for both. The jump to offset 0 comes before the slide and
        // keeps the old card in view, as the last switch left the strip one card along.
        PlaceCards(direction == LEFT ? 1 : -1);
        m_infoScroll->SetOffset({0, 0});
        m_infoScroll->SetOffset({-CARD_STEP, 0}, true);
        // Pages run from 1 to count and wrap: with five cards, LEFT from 5 gives 5 % 5 + 1 = 1,
        // and RIGHT from 1 gives 4 % 5 + 1 = 5.
        m_nCurPage = direction == LEFT ? m_nCurPage % count + 1 : (m_nCurPage + count - 2) % count + 1;
    }
    FollowShownCard();
}

void VFirstServed::FollowShownCard() {
    // Disabled first, so that a page outside the cards leaves nothing to claim.
    m_receivesingle->SetEnabled(false);
    if (m_nCurPage < 1 || m_nCurPage > std::ssize(m_cards)) return;
    const VTaskNode& card = *m_cards[m_nCurPage - 1];
    const auto* part = base::Find(FirstServed().m_tFirstServedInfo.partinfomap, card.PartId());
    m_receivesingle->SetEnabled(part && part->status == FirstServedManager::FINISH);
    m_nClaimedPart = card.PartId();
}

void VFirstServed::Refresh() {
    const FirstServedManager& manager = FirstServed();
    // Both are hidden first and each case shows what it needs; a status not listed leaves them
    // hidden and the text as it was.
    m_btnreceive->SetVisible(false);
    m_havereceived->SetVisible(false);
    switch (manager.m_tFirstServedInfo.status) {
        case FirstServedManager::NOTFINISH:
            m_desce->SetText(manager.m_tFirstServedTmpl.noteligiblefor);
            m_btnreceive->SetVisible(true);
            m_btnreceive->SetEnabled(false);
            break;
        case FirstServedManager::FINISH:
            m_desce->SetText(manager.m_tFirstServedTmpl.canreceive);
            m_btnreceive->SetVisible(true);
            m_btnreceive->SetEnabled(true);
            break;
        case FirstServedManager::RECEIVE:
            m_desce->SetText(manager.m_tFirstServedTmpl.canreceive);
            m_havereceived->SetVisible(true);
            break;
        default: break;
    }
    if (m_nCurPage < 1 || m_nCurPage > std::ssize(m_cards)) return;
    m_cards[m_nCurPage - 1]->UpdateInfo();
    FollowShownCard();
}

}  // namespace view::activity
