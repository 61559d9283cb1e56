// Chain 5: the first city's star chest, claimed for the player (guide 5 is complete), then the popup's next-city
// button, which opens the city select on the second city.
#include "message/chapter.h"
#include "view/chapter/chapter_view.h"
#include "view/chapter/city_select.h"
#include "view/chapter/star_reward_popup.h"
#include "view/guide/campaign_parts.h"
#include "view/guide/chains.h"

namespace view::guide {
namespace {

// Its target shows once the popup's buttons are in; a claim that was refused, or that brought no new star, ends it.
class NextCityStep : public GuideStep {
public:
    using GuideStep::GuideStep;

    // Its pointer waits, hidden, with the glow, for the popup's buttons.
    void Trigger() override {
        GuideStep::Trigger();
        ShowPointer(false);
        Hear(NOTIFY_TAG::VIEW_GUIDEVCHAPTERBOX, [this] {
            StopHearingAll();
            GuideStep::OnShowBtn();
            ShowPointer(true);
        });
        Hear(NOTIFY_TAG::CHAPTER_STARREWARD_NONE, [this] {
            StopHearingAll();
            GiveUpOverlay();
        });
    }

protected:
    void OnShowBtn() override {}

private:
    void ShowPointer(bool shown) {
        if (const auto pointer = FindMember("m_sprPointer")) pointer->SetVisible(shown);
    }
};

}  // namespace

void AddStarRewardSteps(StepTable& steps) {
    steps.Add({.m_name = "5_1",
               .m_screen = chapter::VChapter::NAME,
               .m_atOnce = false,
               .m_reroute = FromHomeToFirstCity,
               .m_alpha = 80,
               .m_tap = [](GuideStep&) {
                   SendMsg(message::MsgDoGetStarReward{.m_nCityKey = CITY_1});
                   Complete(5);
                   GuideStep::StartStep("5_2");
               }});
    steps.Add<NextCityStep>({.m_name = "5_2", .m_alpha = 80, .m_tap = [](GuideStep&) {
                                 ClosePopup(chapter::VChapterBox::NAME);
                                 chapter::VChapterSelect::Open(rules::CITY_TYPE::NORMAL, 2, 2);
                             }});
}

}  // namespace view::guide
