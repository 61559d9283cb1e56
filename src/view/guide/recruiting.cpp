// Chain 7: once the third city is passed and the fourth shown, the story of the fourth city (guide 7 is complete),
// and, from a second entry, a single rune draw on the recruit screen (guide 7 again), then home. Chain 11: from the
// town's recruiting hall to a single gold draw (guide 11 is complete). The draws take the last pack, free of any
// question of price: whether they cost anything is the server's to say.
#include "model/drawranger/draw_ranger_manager.h"
#include "view/chapter/chapter_view.h"
#include "view/drawranger/draw_ranger_view.h"
#include "view/guide/campaign_parts.h"
#include "view/guide/chains.h"
#include "view/guide/opening_parts.h"
#include "view/guide/shown_while.h"
#include "view/mainmenu/main_menu.h"

namespace view::guide {
namespace {

constexpr int32_t STORY_OF_CITY_4 = 4;

constexpr int RUNE_DRAW = 1;
constexpr int GOLD_DRAW = 2;

void DrawFromLastPack(int type) {
    auto& draws = FindModel<model::DrawRangerManager>();
    draws.DrawRanger(draws.m_nLastTmplId, type, 0);
}

// On the recruit screen, over the draw button of that type; any other screen leads there.
GuideRow Draw(std::string name, int type, int32_t guideId, std::string next) {
    return {.m_name = std::move(name),
            .m_screen = drawranger::VDrawRanger::NAME,
            .m_reroute =
                [](GuideStep& step, std::string_view) {
                    if (step.TakeLead()) AddNotification(NOTIFY_TAG::DRAWRANGER_MAINVIEW_OPEN);
                },
            .m_layer = LAYER::VIEW,
            .m_tap =
                [type, guideId, next = std::move(next)](GuideStep&) {
                    DrawFromLastPack(type);
                    if (!next.empty()) GuideStep::StartStep(next);
                    Complete(guideId);
                },
            .m_leadsInto = NOTIFY_TAG::DRAWRANGER_MAINVIEW_OPEN};
}

}  // namespace

void AddRecruitingSteps(StepTable& steps) {
    // Once the third city is passed, on the fourth, whether the campaign screen arrives there or changes city to it.
    steps.Add<ShownWhileStep>({.m_name = "7_1",
                               .m_screen = chapter::VChapter::NAME,
                               .m_reroute = FromHomeOncePassed(CITY_3, STAGE_4_1),
                               .m_overlay = OVERLAY::NONE,
                               .m_tap =
                                   [](GuideStep& step) {
                                       step.StopHearingAll();
                                       PlayDialogue(STORY_OF_CITY_4, [] {
                                           AddReturnView(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, CITY_3_NEXT);
                                           Views().OpenReturnView();
                                       });
                                       Complete(7);
                                   },
                               .m_leads = true},
                              ShownWhileStep::Watch{.m_holds = [] { return ShowsCity(CITY_4) && IsCityPassed(CITY_3); },
                                                    .m_hearsCities = true});
    steps.Add(Draw("7_2", RUNE_DRAW, 7, "7_3"));
    steps.Add({.m_name = "7_3", .m_overlay = OVERLAY::NOTICE, .m_layer = LAYER::VIEW, .m_tap = [](GuideStep&) {
                   AddNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
               }});

    steps.Add({.m_name = "11_1",
               .m_screen = mainmenu::VMainMenu::NAME,
               .m_reroute =
                   [](GuideStep& step, std::string_view) {
                       if (step.TakeLead()) AddNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
                   },
               // The town may have been scrolled away from the recruiting hall.
               .m_prepare = [](GuideStep&) { ScrollIntoView("m_building1"); },
               .m_tap =
                   [](GuideStep&) {
                       AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
                       AddNotification(NOTIFY_TAG::DRAWRANGER_MAINVIEW_OPEN);
                       GuideStep::StartStep("11_2");
                   },
               .m_leadsInto = NOTIFY_TAG::DRAWRANGER_MAINVIEW_OPEN});
    steps.Add(Draw("11_2", GOLD_DRAW, 11, ""));
}

}  // namespace view::guide
