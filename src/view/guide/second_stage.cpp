// Chain 4: once the first city has a cleared stage, the campaign's avatar walks to its second stage, whose challenge
// completes guide 4.
#include "model/chapter/chapter_manager.h"
#include "view/chapter/chapter_view.h"
#include "view/guide/campaign_parts.h"
#include "view/guide/chains.h"
#include "view/mainmenu/main_menu.h"

namespace view::guide {
namespace {

constexpr int SECOND_DOT = 2;

// Waits for a campaign screen that can walk to a second stage: any other city is left for the first one's.
class WalkOnStep : public GuideStep {
public:
    using GuideStep::GuideStep;

    // Once the first city has a cleared stage, any campaign screen: it walks on there, or leads to the first city.
    bool Awaits(std::string_view screen) const override {
        return screen == chapter::VChapter::NAME && IsWaiting() &&
               FindModel<model::ChapterManager>().GetStageByCityKey(CITY_1) >= 1;
    }

    void OnStart() override {
        Hear(NOTIFY_TAG::VIEW_CHANGE, [this] { OnViewChange(); });
    }

private:
    void OnViewChange() {
        const auto& chapters = FindModel<model::ChapterManager>();
        if (chapters.GetStageByCityKey(CITY_1) < 1) return;
        const std::string_view screen = ArrivingScreen();
        if (screen == mainmenu::VMainMenu::NAME) return FromHomeToFirstCity(*this, screen);
        const auto* campaign = CurScreen<chapter::VChapter>();
        if (screen != chapter::VChapter::NAME || !campaign) return;
        const int32_t shown = campaign->nCityKey;
        const rules::CityTmpl* city = chapters.GetCityTmpl(shown);
        if (chapters.GetStageByCityKey(shown) < 1 || !city || city->StageCount() < SECOND_DOT) {
            if (shown != CITY_1 && TakeLead()) AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, STAGE_1_1, false);
            return;
        }
        StopHearing(NOTIFY_TAG::VIEW_CHANGE);
        AddNotification(NOTIFY_TAG::GUIDE_VCHAPER, SECOND_DOT);
        StartStep("4_2");
    }
};

}  // namespace

void AddSecondStageSteps(StepTable& steps) {
    steps.Add<WalkOnStep>({.m_name = "4_1", .m_overlay = OVERLAY::NONE});
    steps.Add<StageBoardStep>({.m_name = "4_2", .m_tap = [](GuideStep&) {
                                   ChallengeStage(STAGE_1_2);
                                   Complete(4);
                               }});
}

}  // namespace view::guide
