// Chain 9: from the campaign's bottom menu to the lineup screen, where the drawer of idle rangers opens, a hand shows
// the way from it to position 2, and the step puts the first idle ranger there (guide 9 is complete); then on to the
// fourth city.
#include "model/guide/guide_picks.h"
#include "view/chapter/chapter_view.h"
#include "view/guide/campaign_parts.h"
#include "view/guide/chains.h"
#include "view/lineup/lineup_main.h"
#include "view/mainmenu/main_menu.h"

namespace view::guide {
namespace {

constexpr int DRAWER_OPEN = 1;
constexpr int32_t BACK_ROW_POSITION = 2;
// From the drawer's first row to lineup position 2, in the scene's coordinates.
constexpr Point FIRST_IDLE_ROW{337, 397};
constexpr Point POSITION_2{72, 244};

// Shows, besides its notice, the hand that drags a ranger from the drawer to the lineup, for ever.
class DragHintStep : public GuideStep {
public:
    using GuideStep::GuideStep;

    void Trigger() override {
        GuideStep::Trigger();
        const NodePtr hand = Member("m_node");
        hand->SetPosition(FIRST_IDLE_ROW);
        hand->Run(RepeatForever(Sequence(MoveTo(1.5, POSITION_2), Delay(5.0 / 30), Place(FIRST_IDLE_ROW))));
    }
};

void BackToTheLineup(GuideStep& step, std::string_view screen) {
    if (screen == mainmenu::VMainMenu::NAME && step.TakeLead()) AddNotification(NOTIFY_TAG::LINEUP_MAINVIEW_OPEN);
}

}  // namespace

void AddLineupSteps(StepTable& steps) {
    steps.Add({.m_name = "9_1",
               .m_screen = chapter::VChapter::NAME,
               .m_reroute =
                   [](GuideStep& step, std::string_view screen) {
                       if (screen != mainmenu::VMainMenu::NAME || !step.TakeLead()) return;
                       AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
                       AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, CITY_5_NEXT);
                   },
               .m_layer = LAYER::VIEW,
               .m_prepare = [](GuideStep&) { CallOnScreen("OnExpansion"); },
               .m_tap =
                   [](GuideStep&) {
                       AddNotification(NOTIFY_TAG::LINEUP_MAINVIEW_OPEN);
                       GuideStep::StartStep("9_2");
                   }});
    steps.Add({.m_name = "9_2", .m_screen = lineup::VLineupMain::NAME, .m_tap = [](GuideStep&) {
                   CallOnScreen("OnClickListBtn", DRAWER_OPEN);
                   GuideStep::StartStep("9_3");
               }});
    // With nobody idle there is nobody to put on, and no request for a placeholder: the guide is complete all the same.
    steps.Add<DragHintStep>({.m_name = "9_3",
                             .m_screen = lineup::VLineupMain::NAME,
                             .m_waits = false,
                             .m_overlay = OVERLAY::NOTICE,
                             .m_tap = [](GuideStep&) {
                                 model::PutFirstIdleRangerOn(BACK_ROW_POSITION);
                                 GuideStep::StartStep("9_4");
                                 Complete(9);
                             }});
    steps.Add({.m_name = "9_4",
               .m_screen = lineup::VLineupMain::NAME,
               .m_reroute = BackToTheLineup,
               .m_overlay = OVERLAY::NOTICE,
               .m_tap = [](GuideStep&) { AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, STAGE_4_1); }});
}

}  // namespace view::guide
