/*
 * Fills the board with one stage's text, tries, drops and action, and turns its buttons into
 * battles, wipe-outs and drop details. UpdateInfo stores the stage and redraws the board; Show
 * runs it again for the stored stage before sliding in, so tries and wipe count are read afresh
 * from ChapterManager. The constructor and Hide hand the touches to AwaitPull, whose handler calls
 * Show. The number of wipes lives in the manager, so ShowAction, StepWipeTimes and OnWipe work on
 * the same value.
 */
#include "view/chapter/stage_board.h"

#include "model/item/item_manager.h"
#include "view/chapter/challenge.h"
#include "view/chapter/hold_button.h"
#include "view/common/dialogs.h"
#include "view/common/reward_row.h"
#include "view/ranger/ranger_looks.h"
#include "view/smithy/detail_info.h"

namespace view::chapter {
namespace {

constexpr int PRIORITY = SCROLL_PRIORITY - 1;
constexpr int DROP_SLOTS = 3;
constexpr int UNLIMITED_TRIES = 99;

// Slots count from 1, so slot 1 is m_tRewards[0], and a slot past the end gives null. The slot
// must be at least 1.
const rules::RewardTmpl* RewardIn(const rules::StageTmpl& stage, int slot) {
    return slot <= std::ssize(stage.m_tRewards) ? &stage.m_tRewards[slot - 1] : nullptr;
}

bool CanBeWipedOut(const rules::StageTmpl& stage) {
    return stage.m_nIndex == stage.m_tCity->StageCount() &&
           FindModel<ChapterManager>().GetStageStatus(stage.m_nID) == rules::STAGE_STATUS::PASS;
}

}  // namespace

// Below 100000 the sign is dropped, so -5 gives "5" and -250000 gives "250000". Widening to 64
// bits first keeps std::abs defined for the smallest int32_t.
std::string DropAmountText(int32_t amount) {
    return amount >= 100000 ? base::FormatNumber(amount / 10000.0) + "w" : std::to_string(std::abs(int64_t{amount}));
}

VStageInfo::VStageInfo() {
    On("OnCombat", [this] { OnCombat(); });
    On("OnWipe", [this] { OnWipe(); });
    On("OnReturn", [this] { Hide(); });
    On("OnShowEnd", [] { AddNotification(NOTIFY_TAG::CHAPTER_STAGE_INFO_SHOW); });
    SetControlPriority(*AddLayout("ccb/chapter/stageinfo.ccbi"), PRIORITY);
    MakeHoldButton(*m_addTimesLayer, *m_addTimesSpr, "view/chapter/anniu4", [this] { StepWipeTimes(1); });
    MakeHoldButton(*m_reduceTimesLayer, *m_reduceTimesSpr, "view/chapter/anniu3", [this] { StepWipeTimes(-1); });
    m_sprPull->SetVisible(true);
    AwaitPull();
}

// Keeps a pointer to the stage, so the template must outlive the board's use of it. ShowTries,
// ShowDrops and ShowAction read that pointer, hence it is set first.
void VStageInfo::UpdateInfo(const rules::StageTmpl& stage) {
    m_tTmpl = &stage;
    ranger::ShowPortrait(*m_sprHead, stage.m_nHeadID);
    m_labelStage->SetNumber(stage.m_nIndex);
    m_labelTitle->SetText(stage.m_sName);
    m_labelStage->SetStroke(kBlack, 2);
    m_labelTitle->SetStroke(kBlack, 2);
    m_labelInfo->SetText(stage.m_sDesc);
    m_credential->SetText(fmt::format("消耗：{}", stage.m_nCredential));
    ShowTries();
    ShowDrops();
    ShowAction();
}

void VStageInfo::Show() {
    if (!m_tTmpl) return;
    SwallowTouches(0);
    UpdateInfo(*m_tTmpl);
    Play("info_board_show");
}

void VStageInfo::Hide() {
    AwaitPull();
    Play("info_board_hide");
}

void VStageInfo::AwaitPull() {
    // The test is made in the tab's own space, so the band moves with the tab; x is ignored.
    const auto isLevelWithTab = [this](Point world) {
        const double y = m_sprPull->ToLocal(world).y;
        return y >= 0 && y <= m_sprPull->ContentSize().height;
    };
    HandleTouches({.swallows = true, .covers = isLevelWithTab, .ended = [this](const Touch&) { Show(); }});
}

void VStageInfo::ShowTries() {
    int tries = UNLIMITED_TRIES;
    if (m_tTmpl->m_nHasLimit > 0) {
        m_timesNode->SetVisible(true);
        tries = std::max(FindModel<ChapterManager>().GetTriesLeft(*m_tTmpl), 0);
    }
    m_lastTimesTTF->SetText(fmt::format("剩余:{}次", tries));
}

void VStageInfo::ShowDrops() {
    for (int slot = 1; slot <= DROP_SLOTS; ++slot) {
        const NodePtr holder = Member(fmt::format("m_drop{}Node", slot));
        // UpdateInfo runs again at every Show, so the old icons must go or the new ones would pile
        // up on them.
        holder->RemoveAllChildren();
        const rules::RewardTmpl* reward = RewardIn(*m_tTmpl, slot);
        if (!reward || !reward->m_nItem || !reward->m_nItemValue) continue;

        // The slot goes in as the icon's id, so that the click handler can find the reward again
        // through RewardIn.
        RewardIcon(*holder, DROP_TYPE::ITEM, *reward->m_nItem,
                   {.count = DropAmountText(*reward->m_nItemValue),
                    .clickFunc = [this](int32_t id) { OnViewDrop(id); },
                    .id = slot,
                    .priority = PRIORITY});
    }
}

void VStageInfo::ShowAction() {
    const bool offersWipeOut = CanBeWipedOut(*m_tTmpl);
    m_wipeNode->SetVisible(offersWipeOut);
    m_combatNode->SetVisible(!offersWipeOut);
    if (!offersWipeOut) return;

    auto& chapters = FindModel<ChapterManager>();
    // The count is only ever lowered here: 5 with a maximum of 3 becomes 3, while 2 stays 2.
    chapters.m_nWipeTimes = std::min(chapters.m_nWipeTimes, chapters.GetMaxChallengeTimes(m_tTmpl));
    ShowWipeTimes();
}

void VStageInfo::ShowWipeTimes() {
    m_wipeTimes->SetText(fmt::format("扫荡：{}次", FindModel<ChapterManager>().m_nWipeTimes));
}

void VStageInfo::StepWipeTimes(int step) {
    auto& chapters = FindModel<ChapterManager>();
    int32_t& times = chapters.m_nWipeTimes;
    // Going up stops at the maximum and going down at 1; a count of 0 can be raised but not
    // lowered.
    if (step > 0 ? times < chapters.GetMaxChallengeTimes(m_tTmpl) : times > 1) times += step;
    ShowWipeTimes();
}

void VStageInfo::OnCombat() const {
    if (m_tTmpl) Challenge(m_tTmpl->m_nID);
}

void VStageInfo::OnWipe() {
    Hide();
    const auto& chapters = FindModel<ChapterManager>();
    const rules::StageTmpl& stage = base::Require(m_tTmpl, "stage");
    if (chapters.m_nWipeTimes <= 0) return PopError("目前不能扫荡");
    if (stage.m_nHasLimit > 0 && chapters.GetTriesLeft(stage) <= 0) return PopError("挑战次数已用完");
    SendMsg(message::MsgDoChapterWipeOut{.m_nCityKey = stage.m_tCity->Key(), .m_nTimes = chapters.m_nWipeTimes});
}

void VStageInfo::OnViewDrop(int slot) const {
    const rules::RewardTmpl* reward = RewardIn(*m_tTmpl, slot);
    if (!reward || !reward->m_nItem) return;
    if (const rules::ItemTmpl* item = FindModel<ItemManager>().GetItemTmpl(*reward->m_nItem)) {
        smithy::VSmithyDetailInfo::Open({.itemtmpl = item, .num = reward->m_nItemValue.value_or(0), .showtype = false});
    }
}

}  // namespace view::chapter
