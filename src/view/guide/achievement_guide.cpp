// Chain 10: once the fourth city is passed and the fifth shown, home from the campaign (guide 10 is complete); and,
// from a second entry that waits for something to claim, from the main menu's rewards button to the rewards screen,
// where the step claims the first achievement (guide 10 again).
#include "model/achievement/achievement_manager.h"
#include "view/guide/chains.h"
#include "view/guide/shown_city_step.h"

namespace view::guide {
namespace {

constexpr int32_t CITY_4 = 0x104;
constexpr int32_t CITY_5 = 0x105;
constexpr int32_t STAGE_5_1 = 0x10501;

bool HasSomethingToClaim() {
    return FindModel<model::AchievementManager>().canReceive > 0;
}

// The main menu, while an achievement or a daily task waits to be claimed.
class ClaimableStep : public GuideStep {
public:
    using GuideStep::GuideStep;

    void Start() override {
        if (Views().m_curTag == "VMainMenu" && HasSomethingToClaim()) return Trigger();
        Hear(NOTIFY_TAG::VIEW_CHANGE, [this] {
            if (ArrivingScreen() == "VMainMenu" && HasSomethingToClaim()) Trigger();
        });
    }
};

}  // namespace

void AddAchievementSteps(StepTable& steps) {
    steps.Add<ShownCityStep>({.m_name = "10_1",
                              .m_alpha = 80,
                              .m_tap =
                                  [](GuideStep&) {
                                      Complete(10);
                                      AddNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
                                  }},
                             CITY_4, CITY_5, STAGE_5_1);
    steps.Add<ClaimableStep>({.m_name = "10_2", .m_layer = LAYER::VIEW, .m_tap = [](GuideStep&) {
                                  AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
                                  AddNotification(NOTIFY_TAG::ACHIEVEMENT_OPEN);
                                  GuideStep::StartStep("10_3");
                              }});
    // The first row of the achievements, whether finished or not: the server refuses what cannot be claimed.
    steps.Add({.m_name = "10_3", .m_screen = "VrewardMain", .m_layer = LAYER::VIEW, .m_tap = [](GuideStep&) {
                   auto& achievements = FindModel<model::AchievementManager>();
                   if (!achievements.m_tAchieveList.empty())
                       achievements.Claim(achievements.m_tAchieveList.front()->m_nId);
                   GuideStep::StartStep("10_4");
                   Complete(10);
               }});
    steps.Add({.m_name = "10_4", .m_overlay = OVERLAY::NOTICE, .m_layer = LAYER::VIEW});
}

}  // namespace view::guide
