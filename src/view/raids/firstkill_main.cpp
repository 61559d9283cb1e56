#include "view/raids/firstkill_main.h"

#include "model/chapter/chapter_manager.h"
#include "model/item/item_manager.h"
#include "view/common/small_icon.h"

namespace view::raids {

void VFirstkillMain::Open(int32_t cityKey) {
    const auto& chapters = FindModel<ChapterManager>();
    const auto* rewards = base::Find(chapters.m_tKillRewardTmplMap, cityKey);
    const auto* progress = base::Find(chapters.m_tKillRewardMap, cityKey);
    if (rewards && progress) CurScene().Add<VFirstkillMain>(*rewards, *progress);
}

VFirstkillMain::VFirstkillMain(const rules::ChapterKillRewardTmpl& rewards, const rules::ChpaterKillReward& progress)
    : RaidPopup("ccb/raids/firstkillmain.ccbi", SCROLL_PRIORITY, SCROLL_PRIORITY) {
    ShowGoal(1, {rewards.m_nFirstItemId, rewards.m_nFirstNum, progress.m_nFirstBlood, 1, 170});
    ShowGoal(2, {rewards.m_nGodLikeItemId, rewards.m_nGodLikeNum, progress.m_nGodLike, rewards.m_nGodLikeFinish, 0});
    if (progress.m_nFirstGet == rules::ChpaterKillReward::FIRST_TAKEN) {
        Sprite& stamp = m_conductnode->Child<Sprite>(1);
        stamp.SetPicture("view/raids/success.png");
        stamp.SetScale(0.7);
    }
}

void VFirstkillMain::ShowGoal(int tag, const Goal& goal) {
    const auto& items = FindModel<ItemManager>();
    const auto* item = items.GetItemTmpl(goal.itemId);
    m_rewardnode->Child<Label>(tag).SetText(fmt::format("奖励：{}*{}", item ? item->m_sName : "", goal.amount));
    m_schedulenode->Child<Label>(tag).SetText(fmt::format("（{}/{}）", goal.kills, goal.killsNeeded));
    m_itemnode->Add<VSmallIcon>(VSmallIcon::Options{.itemFrame = items.GetItemIcon(goal.itemId), .isEnable = false})
        ->SetY(goal.iconY);
}

}  // namespace view::raids
