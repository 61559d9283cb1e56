/*
 * Draws the rewards once and the run of signed days from the model whenever it changes. Pressing
 * the button only sends a message: SIGN_UPDATE redraws the progress, and SIGN_EXC plays the bar
 * that leads to today, then reveals the day and its reward. Days count from 1 throughout and serve
 * as the tags by which the day's nodes are found.
 */
#include "view/activity/sign_page.h"

#include "model/activity/activity_manager.h"
#include "model/activity/sign_manager.h"
#include "model/item/item_manager.h"
#include "view/common/queued_popups.h"
#include "view/common/reward_row.h"
#include "view/smithy/detail_info.h"

namespace view::activity {
namespace {

constexpr int kFillAction = 1;

SignManager& Sign() {
    return FindModel<ActivityManager>().Sign();
}

// The page draws five days; a longer run shows as five.
int DaysShown() {
    return std::clamp(Sign().m_SignInfo.m_nTimes, 0, VSignPage::DAYS);
}

}  // namespace

VSignPage::VSignPage(const rules::ActivityTmpl&, int) {
    LoadSheet("view/sign/sign.plist");
    On("OnSign", [] { SendMsg(message::MsgDoSignSign{}); });
    On("OnClick", [this](int day) { OnClick(day); });
    AddLayout("ccb/activity/page/sign.ccbi");
    ShowRewards();
    DrawProgress();
    Listen(NOTIFY_TAG::SIGN_UPDATE, [this] { DrawProgress(); });
    Listen(NOTIFY_TAG::SIGN_EXC, [this] { OnSignExc(); });
}

void VSignPage::ShowRewards() {
    // Stops at the first day without a reward, so the days must follow each other without a gap.
    // The icons stand at 0, 120, 240 and so on.
    for (int day = 1; const rules::SignRewardTmpl* reward = Sign().RewardOf(day); ++day) {
        auto icon = m_itemlist->Add<Sprite>();
        ShowRewardIcon(*icon, DROP_TYPE::ITEM, reward->m_nTmpl);
        icon->SetPosition((day - 1) * 120, 0);
        icon->SetTag(day);
        auto count = icon->Add<Label>(std::to_string(reward->m_nItemnum),
                                      TextStyle{.m_size = 26, .m_fill = kWhite, .m_strokeWidth = 2});
        count->SetAnchor({1, 0});
        count->SetPosition(84, -4);
        count->SetTag(1);
    }
}

void VSignPage::DrawProgress() {
    const int times = DaysShown();
    // The bars are made anew on each draw, so the old ones must go first or they would pile up
    // under the same tags.
    m_progresslist->RemoveAllChildren();
    for (int day = 1; day <= DAYS; ++day) {
        m_daysprList->Child<Node>(day).SetVisible(times >= day);
        m_arrawlist_n->Child<Node>(day).SetVisible(times >= day);
        m_arrawlist_d->Child<Node>(day).SetVisible(times < day);
        // A bar joins two days, so the first has none and five days have four. The bar into day 2
        // has tag 1 and stands at 0; the bar into day 5 has tag 4 and stands at 420. After three
        // days the first two are full.
        if (day == 1) continue;
        auto bar = m_progresslist->Add<ProgressBar>("view/sign/progress_n.png");
        bar->SetPosition((day - 2) * 140, 5);
        bar->SetTag(day - 1);
        bar->SetPercent(times >= day ? 100 : 0);
    }
    m_btnSign->SetEnabled(Sign().m_SignInfo.m_nHasSigned == 0);
}

// The record of the sign-in came before its reply, so the run already counts today.
void VSignPage::OnSignExc() {
    m_btnSign->SetEnabled(false);
    const int day = DaysShown();
    if (day == 0) return;
    auto bar = m_progresslist->ChildByTag<ProgressBar>(day - 1);
    // Day 1 has no bar leading to it, so it is revealed at once.
    if (!bar) return Reveal(day);
    // Stops a fill that is still running, whose end would otherwise reveal the day and push the
    // popup a second time.
    bar->StopAllActions();
    bar->Run(Sequence(ProgressTo(1.2, 90), Call([this, day] { Reveal(day); })), kFillAction);
}

void VSignPage::Reveal(int day) {
    m_arrawlist_n->Child<Node>(day).SetVisible(true);
    m_arrawlist_d->Child<Node>(day).SetVisible(false);
    m_daysprList->Child<Node>(day).SetVisible(true);
    // The popup takes its name, quality and number from m_sPopTxt; the day only picks the nodes to
    // switch.
    const SignManager::PopTxt& reward = Sign().m_sPopTxt;
    const PopupItemInfo row = DropManager::RewardRow(DropManager::InQualityColors(reward.m_sName, reward.m_nQuality),
                                                     reward.m_nNum, reward.m_nId, "获得：");
    VPopupItem::PushAll(std::span(&row, 1));
}

void VSignPage::OnClick(int day) {
    const rules::SignRewardTmpl* reward = Sign().RewardOf(day);
    const rules::ItemTmpl* item = reward ? FindModel<ItemManager>().GetItemTmpl(reward->m_nTmpl) : nullptr;
    // Covers both a day without a reward and a reward whose item has no template.
    if (!item) return;
    smithy::VSmithyDetailInfo::Open({.itemtmpl = item, .num = reward->m_nItemnum, .showtype = false});
}

}  // namespace view::activity
