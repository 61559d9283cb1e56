// Chain 10: once the fourth city is passed and the fifth shown, home from the campaign (guide 10 is complete); and,
// from a second entry that waits for something to claim, from the main menu's rewards button to the rewards screen,
// where the step claims the first achievement (guide 10 again).
#include "model/achievement/achievement_manager.h"
#include "view/achievement/reward_main.h"
#include "view/chapter/chapter_view.h"
#include "view/guide/campaign_parts.h"
#include "view/guide/chains.h"
#include "view/guide/shown_while.h"
#include "view/mainmenu/main_menu.h"

namespace view::guide {
namespace {

bool HasSomethingToClaim() {
    return FindModel<model::AchievementManager>().canReceive > 0;
}

}  // namespace

void AddAchievementSteps(StepTable& steps) {
    // Once the fourth city is passed, on the fifth, whether the campaign screen arrives there or changes city to it.
    steps.Add<ShownWhileStep>({.m_name = "10_1",
                               .m_screen = chapter::VChapter::NAME,
                               .m_reroute = FromHomeOncePassed(CITY_4, STAGE_5_1),
                               .m_alpha = 80,
                               .m_tap =
                                   [](GuideStep&) {
                                       Complete(10);
                                       AddNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
                                   }},
                              ShownWhileStep::Watch{.m_holds = [] { return ShowsCity(CITY_5) && IsCityPassed(CITY_4); },
                                                    .m_hearsCities = true});
    // The main menu, while an achievement or a daily task waits to be claimed.
    steps.Add<ShownWhileStep>({.m_name = "10_2",
                               .m_screen = mainmenu::VMainMenu::NAME,
                               .m_layer = LAYER::VIEW,
                               .m_tap =
                                   [](GuideStep&) {
                                       AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
                                       AddNotification(NOTIFY_TAG::ACHIEVEMENT_OPEN);
                                       GuideStep::StartStep("10_3");
                                   }},
                              ShownWhileStep::Watch{.m_holds = HasSomethingToClaim});
    // The first row of the achievements, whether finished or not: the server refuses what cannot be claimed.
    steps.Add(
        {.m_name = "10_3", .m_screen = achievement::VrewardMain::NAME, .m_layer = LAYER::VIEW, .m_tap = [](GuideStep&) {
             auto& achievements = FindModel<model::AchievementManager>();
             if (!achievements.m_tAchieveList.empty()) achievements.Claim(achievements.m_tAchieveList.front()->m_nId);
             GuideStep::StartStep("10_4");
             Complete(10);
         }});
    steps.Add({.m_name = "10_4", .m_overlay = OVERLAY::NOTICE, .m_layer = LAYER::VIEW});
}

}  // namespace view::guide
