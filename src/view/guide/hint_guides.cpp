#include "view/guide/hint_guides.h"

#include "model/achievement/achievement_manager.h"
#include "model/activity/activity_manager.h"
#include "model/activity/sign_manager.h"
#include "model/chapter/chapter_manager.h"
#include "model/mail/mail_manager.h"
#include "model/player/player_manager.h"
#include "view/chapter/chapter_view.h"
#include "view/core/view.h"

namespace view::guide {

int32_t PlayerLevel() {
    return FindModel<PlayerManager>().Info().m_nLevel;
}

bool HasWaitingMail() {
    return FindModel<MailManager>().HasUnclaimedMail();
}

bool HasWaitingRewards() {
    return FindModel<AchievementManager>().canReceive != 0;
}

void UnfoldCampaignMenu() {
    if (auto* campaign = CurScreen<chapter::VChapter>()) campaign->OnExpansion();
}

void OpenCitySelection() {
    if (auto* campaign = CurScreen<chapter::VChapter>()) campaign->OnSelect();
}

void ShowFirstEliteStage() {
    DispatchNotification(NOTIFY_TAG::CHAPTER_UPDATE_VCHAPTER, FIRST_ELITE_STAGE, true);
    DispatchNotification(NOTIFY_TAG::VIEW_GUIDECHAPTERSELECTCLOSE);
}

bool OpenFirstActivityCity() {
    const auto cities = FindModel<ChapterManager>().GetOpenCities(rules::CITY_TYPE::ACTIVITY);
    if (cities.empty()) return false;
    AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP,
                    rules::MakeStageTag(rules::CITY_TYPE::ACTIVITY, cities.front()->m_nID, 1), true);
    return true;
}

void OpenActivityPoints() {
    AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    AddNotification(NOTIFY_TAG::VIEW_VACTIVITYPOINTSMAIN);
}

void ArmDownloadLink() {
    FindModel<ActivityManager>().m_bIsFirst = true;
}

void MarkSignInVisited() {
    FindModel<ActivityManager>().Sign().m_bIsFirst = true;
}

}  // namespace view::guide
