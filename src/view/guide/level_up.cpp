// Chain 3: from the campaign's bottom menu to the ranger screen and the first ranger's level-up, where the step adds
// the pills and levels up for the player; guide 3 is complete at the upgrade. Steps 4_3 to 4_5 are the same three for
// guide 4, which no step starts.
#include "view/chapter/chapter_view.h"
#include "view/guide/campaign_parts.h"
#include "view/guide/chains.h"
#include "view/guide/ranger_page_step.h"
#include "view/mainmenu/main_menu.h"
#include "view/ranger/ranger_list.h"
#include "view/upgrade/upgrade_view.h"

namespace view::guide {
namespace {

// The level-up screen of the first ranger; with none, nothing is opened and the guide is complete.
void OpenLevelUp(GuideStep& step, std::string_view screen) {
    if (screen != mainmenu::VMainMenu::NAME) return;
    const int64_t ranger = FirstRangerId();
    // The ranger is tested before the lead is asked for, so a player without one does not use up
    // the act's lead on a screen that will not open.
    if (ranger && step.TakeLead()) AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADE, ranger);
}

// The first of two taps on the level-up screen: it adds the pills and starts `next`. Without a
// ranger it completes the guide instead and the chain ends here, since `next` is not started.
GuideRow AutoAdd(std::string name, int32_t guideId, std::string next) {
    return {.m_name = std::move(name),
            .m_screen = upgrade::VupgradeView::NAME,
            .m_reroute = OpenLevelUp,
            .m_layer = LAYER::VIEW,
            .m_tap = [guideId, next = std::move(next)](GuideStep&) {
                if (!FirstRangerId()) return Complete(guideId);
                AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_ADD);
                GuideStep::StartStep(next);
            }};
}

// The second tap: the upgrade is asked for before the completion is sent. The completion goes out
// with or without a ranger, but the notice in `next` follows only when there is one to have
// levelled up.
GuideRow Upgrade(std::string name, int32_t guideId, std::string next) {
    return {.m_name = std::move(name),
            .m_screen = upgrade::VupgradeView::NAME,
            .m_reroute = OpenLevelUp,
            .m_layer = LAYER::VIEW,
            .m_tap = [guideId, next = std::move(next)](GuideStep&) {
                if (FirstRangerId()) AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_ADDUPGRADE);
                Complete(guideId);
                if (FirstRangerId()) GuideStep::StartStep(next);
            }};
}

// Closes the chain with a notice whose tap only runs `then`; it sends no completion, because the
// Upgrade step before it has already done so.
GuideRow Levelled(std::string name, std::function<void()> then) {
    return {.m_name = std::move(name),
            .m_screen = upgrade::VupgradeView::NAME,
            .m_waits = false,
            .m_overlay = OVERLAY::NOTICE,
            .m_layer = LAYER::VIEW,
            .m_tap = [then = std::move(then)](GuideStep&) { then(); }};
}

}  // namespace

void AddLevelUpSteps(StepTable& steps) {
    steps.Add({.m_name = "3_1",
               .m_screen = chapter::VChapter::NAME,
               .m_atOnce = false,
               .m_reroute = FromHomeToFirstCity,
               .m_layer = LAYER::VIEW,
               .m_alpha = 80,
               .m_prepare = [](GuideStep&) { CallOnScreen("OnExpansion"); },
               .m_tap =
                   [](GuideStep&) {
                       AddNotification(NOTIFY_TAG::RANGER_LISTVIEW_OPEN);
                       GuideStep::StartStep("3_2");
                   }});
    steps.Add<RangerPageStep>(
        {.m_name = "3_2", .m_screen = ranger::VRangerList::NAME, .m_layer = LAYER::VIEW, .m_tap = [](GuideStep&) {
             const int64_t ranger = FirstRangerId();
             // An id of 0 means no ranger: the guide completes here and 3_3 never starts.
             if (!ranger) return Complete(3);
             // The ranger list is set as the way back before the level-up screen is asked for.
             AddReturnView(NOTIFY_TAG::RANGER_LISTVIEW_OPEN, 1, Param());
             AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADE, ranger);
             GuideStep::StartStep("3_3");
         }});
    // Each row names its successor by string, 3_3 to 3_4 to 3_5, and StartStep finds it by that
    // name, so renaming a step means changing the row before it too.
    steps.Add(AutoAdd("3_3", 3, "3_4"));
    steps.Add(Upgrade("3_4", 3, "3_5"));
    steps.Add(Levelled("3_5", [] { AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, STAGE_1_1, false); }));
    steps.Add(AutoAdd("4_3", 4, "4_4"));
    steps.Add(Upgrade("4_4", 4, "4_5"));
    steps.Add(Levelled("4_5", [] { AddNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN); }));
}

}  // namespace view::guide
