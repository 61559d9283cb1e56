/*
 * Shows the state of the invasions and lets the player challenge the next wave or pay gold for a
 * refresh. The price, the wave count, the wave's rewards and the prompt are drawn once, when the
 * page is made; the streak's reward is drawn then and again on each INVADE_UPDATE. The prompt and
 * the challenge button take turns: the button appears when the countdown in the prompt ends.
 */
#include "view/activity/invade_page.h"

#include "model/activitypoints/activitypoints_manager.h"
#include "model/core/sync_timer.h"
#include "model/item/item_manager.h"
#include "view/common/countdown.h"
#include "view/common/label_colors.h"
#include "view/common/reward_row.h"
#include "view/smithy/detail_info.h"

namespace view::activity {
namespace {

constexpr double kMysteryStep = 151;
constexpr Color kGreen{79, 255, 61};

// Whichever screen shows the page, the activity points keep the invasions.
InvadeManager& Invade() {
    return FindModel<ActivitypointsManager>().Invade();
}

// The click handler keeps a reference to the item, so the template must outlive the icon. The
// optional price is copied and handed on to the popup.
std::shared_ptr<VSmallIcon> ItemIcon(Node& parent, const rules::ItemTmpl& item, std::optional<double> price = {}) {
    return RewardIcon(
        parent, DROP_TYPE::ITEM, item.m_nID,
        {
            .clickFunc =
                [&item, price](int32_t) {
                    smithy::VSmithyDetailInfo::Open({.itemtmpl = &item, .num = 1, .showtype = false, .price = price});
                },
            .priority = SCROLL_PRIORITY,
        });
}

void ShowInQuality(Label& label, const std::string& text, int32_t quality) {
    label.SetText(text);
    SetQualityColors(label, quality, 2);
    label.SetVisible(true);
}

}  // namespace

VInvade::VInvade(const rules::ActivityTmpl&, int index) {
    InvadeManager& invade = Invade();
    invade.m_nPositionIndex = index;
    // The refresh runs from the popup's confirm callback, not from the button itself. The amount
    // is read when the button is pressed, while m_num keeps the one read when the page was made.
    On("OnRefresh", [] {
        VGoldconfirm({.m_text = "谢礼刷新",
                      .m_onConfirm = [] { Invade().FreshReward(); },
                      .m_amount = static_cast<double>(Invade().m_nFreshGold)});
    });
    On("OnDriving", [] { Invade().Challenge(); });
    AddLayout("ccb/activity/page/invade.ccbi");

    m_num->SetNumber(invade.m_nFreshGold);
    // The wave reached over the highest one: wave 3 of 10 reads 3/10.
    m_times->SetText(std::to_string(invade.m_invadeInfo.serialWave) + "/" + std::to_string(invade.m_nMaxwave));
    m_desc->SetText(invade.m_sDesc);
    ShowWaveRewards();
    ShowPrompt();
    UpdateInvade();
    Listen(NOTIFY_TAG::INVADE_UPDATE, [this] { UpdateInvade(); });
}

void VInvade::ShowWaveRewards() {
    const InvadeManager& invade = Invade();
    auto& silverLabel = m_labelList->Child<Label>(1);
    auto& mysteryLabel = m_labelList->Child<Label>(2);
    // Hidden first, because either template may be missing; ShowInQuality shows a label again once
    // it has something to say.
    silverLabel.SetVisible(false);
    mysteryLabel.SetVisible(false);
    // The silver's item shows the amount as its price, without changing the template that all popups share.
    if (const rules::ItemTmpl* silver = FindModel<ItemManager>().GetItemTmpl(invade.m_nSilveritemid)) {
        ItemIcon(*m_rightrwardNode, *silver, invade.GetSilverNum());
        ShowInQuality(silverLabel, " " + base::FormatNumber(invade.GetSilverNum()), silver->m_nQuality);
    }
    if (const rules::ItemTmpl* mystery = invade.GetSingle()) {
        // The silver's icon keeps its default position, and this one stands a step to its right
        // whether or not the silver is there.
        ItemIcon(*m_rightrwardNode, *mystery)->SetPosition(kMysteryStep, 0);
        ShowInQuality(mysteryLabel, mystery->m_sName, mystery->m_nQuality);
    }
}

void VInvade::ShowPrompt() {
    const InvadeManager& invade = Invade();
    auto& state = m_prompt->Child<Label>(1);
    auto& second = m_prompt->Child<Label>(2);
    // The order of the checks matters: with no record there is nothing to say or to challenge, and
    // a finished day must return before a countdown to another wave is started.
    if (!invade.HasRecord()) {
        m_prompt->SetVisible(false);
        m_drivingMen->SetVisible(false);
        return;
    }
    if (invade.IsDone()) {
        state.SetText("今日入侵抵御成功");
        second.SetText("请明日再来");
        state.SetFill(kGreen);
        second.SetFill(kGreen);
        m_prompt->SetVisible(true);
        m_drivingMen->SetVisible(false);
        return;
    }
    // A combat result of 2 changes the wording alone; the wait runs to nextChallengeTime in both
    // cases.
    state.SetText(invade.m_invadeInfo.combatResult == 2 ? "受伤恢复中" : "下波入侵时间");
    m_prompt->SetVisible(true);
    // Visibility is set before the countdown starts, so that onEnd has the last word when it swaps
    // the prompt for the button.
    m_drivingMen->SetVisible(false);
    RunCountdown(
        second,
        {.due = invade.m_invadeInfo.nextChallengeTime, .format = CountdownFormat::MinutesSeconds, .onEnd = [this] {
             m_prompt->SetVisible(false);
             m_drivingMen->SetVisible(true);
         }});
}

void VInvade::UpdateInvade() {
    const InvadeManager& invade = Invade();
    // Cleared before the lookups, so a streak without a reward leaves the place empty instead of
    // keeping the old icon.
    m_lefterwardNode->RemoveAllChildren();
    const auto* streak = base::Find(invade.m_tRewardTmplMap, invade.m_invadeInfo.serialReward);
    if (!streak) return;
    if (const rules::ItemTmpl* item = FindModel<ItemManager>().GetItemTmpl(streak->rewardid))
        ItemIcon(*m_lefterwardNode, *item);
}

}  // namespace view::activity
