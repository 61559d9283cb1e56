#include "view/guide/awakening_guide.h"

#include "model/chapter/chapter_manager.h"
#include "model/ranger/ranger_manager.h"
#include "view/chapter/chapter_view.h"
#include "view/core/view.h"
#include "view/taixue/taixue_main.h"
#include "view/upgrade/wake_view.h"

namespace view::guide {

bool ShowsCity(int32_t cityKey) {
    const auto* campaign = CurScreen<chapter::VChapter>();
    return campaign && campaign->nCityKey == cityKey;
}

void LeaveCampaignForAcademy() {
    AddReturnView(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, SECOND_CITY_NEXT);
    AddNotification(NOTIFY_TAG::KUNGFU_MAIN_OPEN);
}

void ShowAwakeningList() {
    if (auto* academy = CurScreen<taixue::VTaixueMainView>())
        academy->OnClickTab(taixue::VTaixueMainView::VWAKELISTVIEW);
}

bool OpenFirstAwakening() {
    const rules::RangerList rangers = FindModel<RangerManager>().GetRangerList(0);
    if (rangers.empty() || !rangers.front() || rangers.front()->m_nID == 0) return false;
    AddReturnView(NOTIFY_TAG::KUNGFU_MAIN_OPEN, taixue::VTaixueMainView::VWAKELISTVIEW);
    AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_WAKE, rangers.front()->m_nID);
    return true;
}

void AwakenShown() {
    if (const auto* awakening = CurScreen<upgrade::VWakeView>()) awakening->OnWake();
}

void BackToSecondCity() {
    AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, SECOND_CITY_NEXT);
}

bool ThirdCityReached() {
    return FindModel<ChapterManager>().GetStageByCityKey(THIRD_CITY) > 0;
}

void PlayThirdCityStory() {
    AddNotification(NOTIFY_TAG::SCENARIO_OPEN, THIRD_CITY_STORY, [] {
        Views().AddReturnView(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, {Param(THIRD_CITY_NEXT)});
        Views().OpenReturnView();
    });
}

}  // namespace view::guide
