// Chain 2: from the main menu through its battle button to the first stage's board, whose challenge completes guide 2.
#include "view/chapter/chapter_view.h"
#include "view/guide/campaign_parts.h"
#include "view/guide/chains.h"
#include "view/mainmenu/main_menu.h"

namespace view::guide {
namespace {

// Waits for the board wherever the player is: the campaign is kept still until the board is in (once a run), and the
// main menu sends the player back there.
class FirstChallengeStep : public StageBoardStep {
public:
    using StageBoardStep::StageBoardStep;

    void OnStart() override {
        Hear(NOTIFY_TAG::CHAPTER_STAGE_INFO_SHOW, [this] { Trigger(); });
        Hear(NOTIFY_TAG::VIEW_CHANGE, [this] {
            const std::string_view screen = ArrivingScreen();
            if (screen == chapter::VChapter::NAME && !std::exchange(m_masked, true)) {
                m_mask = AddPlainMask(CurLayer(), WAIT_PRIORITY);
            } else if (screen == mainmenu::VMainMenu::NAME && TakeLead()) {
                AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, STAGE_1_1, true);
            }
        });
    }

private:
    bool m_masked = false;
};

}  // namespace

void AddFirstBattleSteps(StepTable& steps) {
    steps.Add({.m_name = "2_1",
               .m_screen = mainmenu::VMainMenu::NAME,
               .m_reroute =
                   [](GuideStep& step, std::string_view) {
                       if (step.TakeLead()) DispatchNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
                   },
               .m_overlay = OVERLAY::PLAIN,
               .m_tap = [](GuideStep&) { GuideStep::StartStep("2_2"); }});
    steps.Add({.m_name = "2_2", .m_screen = mainmenu::VMainMenu::NAME, .m_alpha = 80, .m_tap = [](GuideStep&) {
                   AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
                   AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, STAGE_1_1, true);
                   GuideStep::StartStep("2_3");
               }});
    steps.Add<FirstChallengeStep>({.m_name = "2_3", .m_tap = [](GuideStep&) {
                                       ChallengeStage(STAGE_1_1);
                                       Complete(2);
                                   }});
}

}  // namespace view::guide
