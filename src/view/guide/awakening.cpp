// Chain 6: once the second city is passed and the third shown, from the campaign's bottom menu through the ranger
// screen to the first ranger's awakening (guide 6 is complete), and back to the third city.
#include "view/chapter/chapter_view.h"
#include "view/guide/campaign_parts.h"
#include "view/guide/chains.h"
#include "view/guide/ranger_page_step.h"
#include "view/guide/shown_while.h"
#include "view/ranger/ranger_list.h"
#include "view/upgrade/wake_view.h"

namespace view::guide {
void AddAwakeningSteps(StepTable& steps) {
    // Once the second city is passed, on the third, whether the campaign screen arrives there or changes city to it.
    steps.Add<ShownWhileStep>({.m_name = "6_1",
                               .m_screen = chapter::VChapter::NAME,
                               .m_reroute = FromHomeOncePassed(CITY_2, STAGE_3_1),
                               .m_alpha = 80,
                               .m_prepare = [](GuideStep&) { CallOnScreen("OnExpansion"); },
                               .m_tap =
                                   [](GuideStep&) {
                                       AddReturnView(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, STAGE_3_1);
                                       AddNotification(NOTIFY_TAG::RANGER_LISTVIEW_OPEN);
                                       GuideStep::StartStep("6_2");
                                   }},
                              ShownWhileStep::Watch{.m_holds = [] { return ShowsCity(CITY_3) && IsCityPassed(CITY_2); },
                                                    .m_hearsCities = true,
                                                    .m_listensOnStart = true});
    steps.Add<RangerPageStep>(
        {.m_name = "6_2", .m_screen = ranger::VRangerList::NAME, .m_layer = LAYER::VIEW, .m_tap = [](GuideStep&) {
             const int64_t ranger = FirstRangerId();
             if (!ranger) return Complete(6);
             AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_WAKE, ranger);
             GuideStep::StartStep("6_3");
         }});
    steps.Add({.m_name = "6_3", .m_screen = upgrade::VWakeView::NAME, .m_layer = LAYER::VIEW, .m_tap = [](GuideStep&) {
                   CallOnScreen("OnWake");
                   Complete(6);
                   GuideStep::StartStep("6_4");
               }});
    steps.Add({.m_name = "6_4",
               .m_hears = NOTIFY_TAG::PRACTICE_PRACTICE_GUIDE,
               .m_layer = LAYER::VIEW,
               .m_alpha = 80,
               .m_tap = [](GuideStep&) {
                   AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, STAGE_3_1, false);
                   GuideStep::StartStep("6_5");
               }});
    steps.Add({.m_name = "6_5",
               .m_screen = chapter::VChapter::NAME,
               .m_atOnce = false,
               .m_overlay = OVERLAY::NOTICE,
               .m_layer = LAYER::VIEW});
}

}  // namespace view::guide
