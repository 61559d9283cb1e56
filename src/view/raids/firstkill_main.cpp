/*
 * Opens a popup on a city's two kill goals once both the reward template and the progress record
 * are found. The constructor turns each goal into a reward text, a progress text and an icon
 * through one shared method, then stamps the first goal if its reward has been taken.
 */
#include "view/raids/firstkill_main.h"

#include "model/chapter/chapter_manager.h"
#include "view/common/reward_row.h"

namespace view::raids {

void VFirstkillMain::Open(int32_t cityKey) {
    const auto& chapters = FindModel<ChapterManager>();
    const auto* rewards = base::Find(chapters.m_tKillRewardTmplMap, cityKey);
    const auto* progress = base::Find(chapters.m_tKillRewardMap, cityKey);
    if (rewards && progress) CurScene().Add<VFirstkillMain>(*rewards, *progress);
}

VFirstkillMain::VFirstkillMain(const rules::ChapterKillRewardTmpl& rewards, const rules::ChpaterKillReward& progress)
    : RaidPopup("ccb/raids/firstkillmain.ccbi", SCROLL_PRIORITY, SCROLL_PRIORITY) {
    // The first goal always needs a single kill, while the second takes its target from the
    // template. Both icons go into the same node, so their heights, 170 and 0, keep them apart.
    ShowGoal(1, {rewards.m_nFirstItemId, rewards.m_nFirstNum, progress.m_nFirstBlood, 1, 170});
    ShowGoal(2, {rewards.m_nGodLikeItemId, rewards.m_nGodLikeNum, progress.m_nGodLike, rewards.m_nGodLikeFinish, 0});
    if (progress.m_nFirstGet == rules::ChpaterKillReward::FIRST_TAKEN) {
        Sprite& stamp = m_conductnode->Child<Sprite>(1);
        stamp.SetPicture("view/raids/success.png");
        stamp.SetScale(0.7);
    }
}

void VFirstkillMain::ShowGoal(int tag, const Goal& goal) {
    const DropName name = DropManager::GetDropName(DROP_TYPE::ITEM, goal.itemId);
    // An unknown item leaves its name blank but still shows the amount.
    m_rewardnode->Child<Label>(tag).SetText(fmt::format("奖励：{}*{}", name.m_bKnown ? name.m_name : "", goal.amount));
    m_schedulenode->Child<Label>(tag).SetText(fmt::format("（{}/{}）", goal.kills, goal.killsNeeded));
    RewardIcon(*m_itemnode, DROP_TYPE::ITEM, goal.itemId, {.isEnable = false})->SetY(goal.iconY);
}

}  // namespace view::raids
