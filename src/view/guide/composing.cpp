// Chain 8: once the third city is passed, from the campaign's bottom menu to the ranger screen, where the step
// composes the ranger nearest to completion (guide 8 is complete); once the compose popup is tapped away (at once
// when no souls were complete), on to the fifth city. Step 8_4 is a separate entry that leads from the lineup screen to
// the fifth city.
#include <algorithm>

#include "model/guide/guide_picks.h"
#include "view/chapter/chapter_view.h"
#include "view/guide/campaign_parts.h"
#include "view/guide/chains.h"
#include "view/guide/shown_while.h"
#include "view/lineup/lineup_main.h"
#include "view/mainmenu/main_menu.h"
#include "view/ranger/ranger_list.h"

namespace view::guide {
namespace {

// The ranger screen lists the owned rangers first: with the two that the road has brought by now, the third entry
// is the first of those that souls can make.
constexpr int FIRST_COMPOSABLE_ENTRY = 3;

// The word in place of the compose button while no souls are complete: the screen has no button to show.
constexpr std::string_view NO_SOULS_LAYOUT = "8_2_no_souls";
// The way to the ranger screen while no souls are complete, whose tip does not say that they are.
constexpr std::string_view NO_SOULS_TIP_LAYOUT = "8_1_no_souls";

// The entry of the ranger screen that the step composes, wherever the player's rangers put it.
int ComposeEntry() {
    const rules::ComposeRangerTmpl* first = model::FirstComposable();
    const std::vector<ranger::ListEntry> entries = ranger::ListEntries(0, 0);
    const auto found = std::ranges::find(entries, first, &ranger::ListEntry::m_tComposeTmp);
    return first && found != entries.end() ? static_cast<int>(found - entries.begin()) + 1 : FIRST_COMPOSABLE_ENTRY;
}

// Over the compose button of the ranger that it composes, whichever entry the screen showed; with no souls complete,
// a word says where they come from, and its tap goes on as the button's would, composing nothing.
class ComposeStep : public GuideStep {
public:
    using GuideStep::GuideStep;

    void Trigger() override {
        if (model::CanComposeFirst()) return GuideStep::Trigger();
        ShowOverlay(NO_SOULS_LAYOUT, OVERLAY::NOTICE);
    }
};

// Over the way to the ranger screen, with a tip that says whether souls are complete: the ready ranger may have been
// composed by hand before the step led there.
class ToComposeStep : public ShownWhileStep {
public:
    using ShownWhileStep::ShownWhileStep;

    void Trigger() override {
        if (model::CanComposeFirst()) return ShownWhileStep::Trigger();
        ShowOverlay(NO_SOULS_TIP_LAYOUT, m_row.m_overlay);
    }
};

void ShowFirstComposable(GuideStep&) {
    auto* screen = CurScreen<ranger::VRangerList>();
    if (const auto* first = model::FirstComposable(); first && screen) screen->ShowHero(first->rangerTmpl->m_nSortID);
}

}  // namespace

void AddComposingSteps(StepTable& steps) {
    // The campaign, whatever city it shows, once the third is passed.
    steps.Add<ToComposeStep>({.m_name = "8_1",
                              .m_screen = chapter::VChapter::NAME,
                              .m_reroute = FromHomeOncePassed(CITY_3, STAGE_4_1),
                              .m_layer = LAYER::VIEW,
                              .m_alpha = 80,
                              .m_prepare = [](GuideStep&) { CallOnScreen("OnExpansion"); },
                              .m_tap =
                                  [](GuideStep&) {
                                      AddReturnView(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, STAGE_4_1);
                                      AddNotification(NOTIFY_TAG::RANGER_LISTVIEW_OPEN, Param(), ComposeEntry());
                                      GuideStep::StartStep("8_2");
                                  }},
                             ShownWhileStep::Watch{.m_holds = [] { return IsCityPassed(CITY_3); }});
    steps.Add<ComposeStep>({.m_name = "8_2",
                            .m_screen = ranger::VRangerList::NAME,
                            .m_layer = LAYER::VIEW,
                            .m_prepare = ShowFirstComposable,
                            .m_tap = [](GuideStep&) {
                                const bool composes = model::ComposeFirstComposable();
                                Complete(8);
                                // The compose popup's tap brings the next tip; with nothing composed no popup comes,
                                // so the tip comes at once, over this screen.
                                if (composes) return GuideStep::StartStep("8_3");
                                GuideStep::TriggerStep("8_3");
                            }});
    steps.Add({.m_name = "8_3",
               .m_hears = NOTIFY_TAG::PRACTICE_PRACTICE_GUIDE,
               .m_layer = LAYER::VIEW,
               .m_alpha = 80,
               .m_tap = [](GuideStep&) { AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, CITY_5_NEXT); }});
    steps.Add({.m_name = "8_4",
               .m_screen = lineup::VLineupMain::NAME,
               .m_reroute =
                   [](GuideStep& step, std::string_view screen) {
                       if (screen == mainmenu::VMainMenu::NAME && step.TakeLead())
                           AddNotification(NOTIFY_TAG::LINEUP_MAINVIEW_OPEN);
                   },
               .m_overlay = OVERLAY::NOTICE,
               .m_tap = [](GuideStep&) { AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, CITY_5_NEXT); }});
}

}  // namespace view::guide
