/*
 * Moves the player between the main menu, the campaign and a stage's challenge, and keeps the
 * campaign still under a mask until the stage board is in. The re-routes push the main menu as the
 * way back before they open the campaign. StageBoardStep raises its mask at the start and drops it
 * at the reveal, or at once when no overlay came of the trigger.
 */
#include "view/guide/campaign_parts.h"

#include "message/chapter.h"
#include "model/chapter/chapter_manager.h"
#include "view/chapter/chapter_view.h"
#include "view/mainmenu/main_menu.h"

namespace view::guide {

void FromHomeToFirstCity(GuideStep& step, std::string_view screen) {
    if (screen != mainmenu::VMainMenu::NAME || !step.TakeLead()) return;
    AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, STAGE_1_1, false);
}

std::function<void(GuideStep&, std::string_view)> FromHomeOncePassed(int32_t cityKey, int32_t stageTag) {
    return [cityKey, stageTag](GuideStep& step, std::string_view screen) {
        // TakeLead comes last because it records whether the step was kept back; an unpassed city
        // must not count as that.
        if (screen != mainmenu::VMainMenu::NAME || !IsCityPassed(cityKey) || !step.TakeLead()) return;
        AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
        AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, stageTag);
    };
}

bool ShowsCity(int32_t cityKey) {
    const auto* campaign = CurScreen<chapter::VChapter>();
    return campaign && campaign->nCityKey == cityKey;
}

bool IsCityPassed(int32_t cityKey) {
    return FindModel<model::ChapterManager>().GetCityStatus(cityKey) == rules::CITY_STATUS::PASS;
}

void ChallengeStage(int32_t stageTag) {
    AddReturnView(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, stageTag, false);
    FindModel<model::ChapterManager>().m_nPreChallengeId = stageTag;
    SendMsg(message::MsgDoChapterChlg{.m_nStageTag = stageTag});
}

bool StageBoardStep::Awaits(std::string_view screen) const {
    return screen == chapter::VChapter::NAME && IsWaiting();
}

void StageBoardStep::OnStart() {
    // A second start would otherwise lose hold of the first mask, which would then stay on the
    // screen.
    RemoveMask();
    m_mask = AddPlainMask(Overlays(), WAIT_PRIORITY);
    Hear(NOTIFY_TAG::CHAPTER_STAGE_INFO_SHOW, [this] { Trigger(); });
}

void StageBoardStep::Trigger() {
    GuideStep::Trigger();
    // A passed city's last stage offers its wipe-out in place of the challenge: with no button to point at, the step
    // leaves the board to the player and waits for the next.
    if (const NodePtr overlay = Overlay(); overlay && !UnfoundTargets(*overlay).empty()) GiveUpOverlay();
    // With an overlay up, the mask stays until OnShowBtn.
    if (!Overlay()) RemoveMask();
}

void StageBoardStep::OnShowBtn() {
    RemoveMask();
    GuideStep::OnShowBtn();
}

void StageBoardStep::RemoveMask() {
    if (const LayerPtr mask = std::exchange(m_mask, nullptr)) mask->RemoveFromParent();
}

}  // namespace view::guide
