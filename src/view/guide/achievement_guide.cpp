// Chain 10: once the fourth city is passed and the fifth shown, home from the campaign (guide 10 is complete); and,
// from a second entry that waits for something to claim, from the main menu's rewards button to the rewards screen,
// where the step claims the first reward on show, an achievement's or else a daily task's (guide 10 again).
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

constexpr int ACHIEVEMENTS_TAB = 1;
constexpr int DAILY_TASKS_TAB = 2;

// The row whose reward can be claimed, on the tab that lists it: the first achievement when it is finished, else the
// first daily task when that is; finished nodes come first in their lists.
struct Claimable {
    int m_tab = ACHIEVEMENTS_TAB;
    int32_t m_id = 0;
};

std::optional<Claimable> FirstClaimable() {
    const auto& achievements = FindModel<model::AchievementManager>();
    for (const auto& [tab, list] : {std::pair(ACHIEVEMENTS_TAB, &achievements.m_tAchieveList),
                                    std::pair(DAILY_TASKS_TAB, &achievements.m_tDailyTaskList)}) {
        if (!list->empty() && list->front()->m_nStat == model::AchievementManager::FINISH)
            return Claimable{tab, list->front()->m_nId};
    }
    return std::nullopt;
}

// Over the receive button of the first row that can be claimed, whichever tab lists it. With nothing to claim there
// is no button on show: the step goes on as its tap would, claiming nothing, and the closing word is shown.
class ClaimStep : public GuideStep {
public:
    using GuideStep::GuideStep;

    void Trigger() override {
        if (FirstClaimable()) return GuideStep::Trigger();
        Tap();
    }
};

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
    steps.Add<ClaimStep>({.m_name = "10_3",
                          .m_screen = achievement::VrewardMain::NAME,
                          .m_layer = LAYER::VIEW,
                          .m_prepare =
                              [](GuideStep&) {
                                  auto* rewards = CurScreen<achievement::VrewardMain>();
                                  const std::optional<Claimable> claimable = FirstClaimable();
                                  if (rewards && claimable) rewards->OnClickTab(claimable->m_tab);
                              },
                          .m_tap =
                              [](GuideStep&) {
                                  if (const std::optional<Claimable> claimable = FirstClaimable())
                                      FindModel<model::AchievementManager>().Claim(claimable->m_id);
                                  GuideStep::StartStep("10_4");
                                  Complete(10);
                              }});
    steps.Add({.m_name = "10_4", .m_overlay = OVERLAY::NOTICE, .m_layer = LAYER::VIEW});
}

}  // namespace view::guide
