// Chain 17: from the campaign at the second city to the academy's awakening list and the first ranger's awakening
// (guide 17 is complete), then back to the second city. Chain 18: once the third city has progress, its story.
#include "view/guide/awakening_guide.h"

#include "model/chapter/chapter_manager.h"
#include "view/chapter/chapter_view.h"
#include "view/core/view.h"
#include "view/guide/chains.h"
#include "view/guide/opening_parts.h"
#include "view/guide/shown_while.h"
#include "view/taixue/taixue_main.h"
#include "view/upgrade/wake_view.h"

namespace view::guide {
namespace {

// Points away from the second city; the academy's own step waits beside it, however the player gets there.
class AcademyLeadStep : public ShownWhileStep {
public:
    // ShowsCity is false both while another screen is current and while the campaign shows another
    // city, so this one condition covers either way of leaving the second city.
    explicit AcademyLeadStep(GuideRow row)
        : ShownWhileStep(std::move(row), {.m_holds = [] { return ShowsCity(SECOND_CITY); }}) {}

    void OnStart() override {
        ShownWhileStep::OnStart();
        // 17_2 starts together with 17_1, not from its tap, so a player who walks into the academy
        // without touching the tip still finds the next step waiting there.
        StartStep("17_2");
    }
};

}  // namespace

void AddAcademySteps(StepTable& steps) {
    steps.Add<AcademyLeadStep>({.m_name = "17_1",
                                .m_screen = chapter::VChapter::NAME,
                                .m_reroute =
                                    [](GuideStep& step, std::string_view screen) {
                                        // 17_2 answers this arrival itself. If 17_1 went on
                                        // listening, it could lay its tip again on a later
                                        // campaign screen, behind the step that has taken over.
                                        if (screen == taixue::VTaixueMainView::NAME) step.StopHearingAll();
                                    },
                                .m_layer = LAYER::VIEW,
                                .m_alpha = 80,
                                .m_tap = [](GuideStep&) { LeaveCampaignForAcademy(); }});
    steps.Add(
        {.m_name = "17_2", .m_screen = taixue::VTaixueMainView::NAME, .m_layer = LAYER::VIEW, .m_tap = [](GuideStep&) {
             ShowAwakeningList();
             GuideStep::StartStep("17_3");
         }});
    steps.Add(
        {.m_name = "17_3", .m_screen = taixue::VTaixueMainView::NAME, .m_layer = LAYER::VIEW, .m_tap = [](GuideStep&) {
             // With no ranger to awaken, the guide completes here and the chain ends: 17_4 and
             // 17_5 are not started, and the player stays at the academy.
             if (!OpenFirstAwakening()) return Complete(17);
             GuideStep::StartStep("17_4");
         }});
    steps.Add({.m_name = "17_4", .m_screen = upgrade::VWakeView::NAME, .m_layer = LAYER::VIEW, .m_tap = [](GuideStep&) {
                   AwakenShown();
                   Complete(17);
                   // 17_5 begins to listen for its notification only here, and has no part in
                   // completing guide 17, which is done by then.
                   GuideStep::StartStep("17_5");
               }});
    steps.Add({.m_name = "17_5",
               .m_hears = NOTIFY_TAG::PRACTICE_PRACTICE_GUIDE,
               .m_layer = LAYER::VIEW,
               .m_alpha = 80,
               .m_tap = [](GuideStep&) { BackToSecondCity(); }});
}

void AddThirdCityStorySteps(StepTable& steps) {
    steps.Add<ShownWhileStep>({.m_name = "18_1",
                               .m_screen = chapter::VChapter::NAME,
                               .m_overlay = OVERLAY::NONE,
                               .m_tap =
                                   [](GuideStep& step) {
                                       // A step without an overlay runs this from Trigger, not
                                       // from Tap, so nothing has dropped its listeners yet; left
                                       // in place, they could play the story again.
                                       step.StopHearingAll();
                                       Complete(18);
                                       PlayThirdCityStory();
                                   },
                               .m_leads = true},
                              ShownWhileStep::Watch{.m_holds = ThirdCityReached});
}

void LeaveCampaignForAcademy() {
    // SECOND_CITY_NEXT is 258 * 256 = 66048, the city's key with stage 0.
    AddReturnView(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, SECOND_CITY_NEXT);
    AddNotification(NOTIFY_TAG::KUNGFU_MAIN_OPEN);
}

void ShowAwakeningList() {
    if (auto* academy = CurScreen<taixue::VTaixueMainView>())
        academy->OnClickTab(taixue::VTaixueMainView::VWAKELISTVIEW);
}

bool OpenFirstAwakening() {
    const int64_t ranger = FirstRangerId();
    // Leaves before the way back is pushed, so that a refusal adds no return view for a screen
    // that never opened.
    if (!ranger) return false;
    AddReturnView(NOTIFY_TAG::KUNGFU_MAIN_OPEN, taixue::VTaixueMainView::VWAKELISTVIEW);
    AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_WAKE, ranger);
    return true;
}

void AwakenShown() {
    if (const auto* awakening = CurScreen<upgrade::VWakeView>()) awakening->OnWake();
}

void BackToSecondCity() {
    AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, SECOND_CITY_NEXT);
}

bool ThirdCityReached() {
    return FindModel<ChapterManager>().GetStageByCityKey(THIRD_CITY) > 0;
}

void PlayThirdCityStory() {
    PlayDialogue(THIRD_CITY_STORY, [] {
        // The campaign opens by way of the return views: the third city is added as one, as 259 *
        // 256 = 66304, and taken at once.
        Views().AddReturnView(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, {Param(THIRD_CITY_NEXT)});
        Views().OpenReturnView();
    });
}

}  // namespace view::guide
