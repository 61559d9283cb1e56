// The hint guides 102 to 107: pointers at the mail and the rewards between levels 10 and 20, the way to the first
// elite stage, the first activity city and the activity points as their buildings open, and the activities' flags.
#include "view/guide/hint_guides.h"

#include "model/achievement/achievement_manager.h"
#include "model/activity/activity_manager.h"
#include "model/activity/sign_manager.h"
#include "model/chapter/chapter_manager.h"
#include "model/mail/mail_manager.h"
#include "model/player/player_manager.h"
#include "view/chapter/chapter_view.h"
#include "view/core/view.h"
#include "view/drawranger/draw_ranger_view.h"
#include "view/guide/chains.h"
#include "view/guide/shown_while.h"
#include "view/mainmenu/main_menu.h"
#include "view/mainmenu/main_node.h"

namespace view::guide {
namespace {

constexpr int32_t HINT_LEVEL = 10;
constexpr int32_t LAST_HINT_LEVEL = 20;

// Two pointers on the main menu, without a mask: the overlay goes with the menu. Past the last level it is complete.
class WaitingThingsStep : public GuideStep {
public:
    using GuideStep::GuideStep;

    void OnStart() override {
        Hear(NOTIFY_TAG::VIEW_CHANGE, [this] {
            const int32_t level = PlayerLevel();
            if (level > LAST_HINT_LEVEL) {
                StopHearingAll();
                return Complete(102);
            }
            if (ArrivingScreen() == mainmenu::VMainMenu::NAME && level >= HINT_LEVEL) Trigger();
        });
    }

    void Trigger() override {
        RemoveOverlay();
        Offer("Repeat", [] {});
        m_overlay = LoadLayout("ccb/guide/102_1.ccbi");
        for (const auto& [name, shows] : {std::pair{"m_sprPointer1", FindModel<MailManager>().HasUnclaimedMail()},
                                          std::pair{"m_sprPointer2", RewardsWait()}}) {
            Node& pointer = *Member(name);
            pointer.SetVisible(shows);
            PointerAction(pointer);
        }
        CurLayer().AddChild(m_overlay, OVERLAY_Z);
    }
};

// The highlight of the selection's elite city, built by that of its elite tab and laid inside its overlay; its tap
// takes both away.
class EliteCityStep : public GuideStep {
public:
    using GuideStep::GuideStep;

    // Only the elite tab's step shows it.
    void OnStart() override {}

    // Its overlay, not yet laid; `removeOuter` takes away the overlay that will hold it. Null without its layout.
    NodePtr Build(std::function<void()> removeOuter) {
        m_removeOuter = std::move(removeOuter);
        return BuildOverlay();
    }

protected:
    void Tap() override {
        StopHearingAll();
        if (const auto removeOuter = std::exchange(m_removeOuter, {})) removeOuter();
        RemoveOverlay();
        if (m_row.m_tap) m_row.m_tap(*this);
    }

private:
    std::function<void()> m_removeOuter;
};

// The selection's elite tab: its tap switches the selection there and shows the elite city's highlight inside its
// own overlay, which keeps its mask layer alone, hearing no more.
class EliteTabStep : public GuideStep {
public:
    using GuideStep::GuideStep;

protected:
    void Tap() override {
        StopHearingAll();
        AddNotification(NOTIFY_TAG::VIEW_GUIDECHAPTER);
        const NodePtr overlay = Overlay();
        if (!overlay) return;
        overlay->RemoveAllChildren();
        m_sprGlow = nullptr;
        Member<Layer>("m_layerTouch")->SetTouchEnabled(false);
        const auto city = std::dynamic_pointer_cast<EliteCityStep>(FindModel<model::GuideManager>().FindStep("103_3"));
        const NodePtr inner = city ? city->Build([this] { RemoveOverlay(); }) : nullptr;
        if (!inner) return RemoveOverlay();
        overlay->AddChild(inner);
    }
};

// A building of the town that opens at a level: pointed at on the next main menu from then, its tap is the guide.
void AddBuildingHint(StepTable& steps, int32_t guideId, int32_t level, std::function<void()> open) {
    steps.Add<ShownWhileStep>({.m_name = fmt::format("{}_1", guideId),
                               .m_screen = mainmenu::VMainMenu::NAME,
                               .m_atOnce = false,
                               .m_tap =
                                   [guideId, open = std::move(open)](GuideStep&) {
                                       open();
                                       Complete(guideId);
                                   }},
                              ShownWhileStep::Watch{.m_holds = [level] { return PlayerLevel() >= level; }});
}

}  // namespace

void AddHintSteps(StepTable& steps) {
    steps.Add<WaitingThingsStep>({.m_name = "102_1"});
    steps.Add({.m_name = "102_2",
               .m_screen = drawranger::VDrawRanger::NAME,
               .m_layer = LAYER::VIEW,
               .m_alpha = 80,
               .m_tap = [](GuideStep&) { Complete(102); }});

    // However the campaign screen comes, by an opening or by drawing a city.
    steps.Add<ShownWhileStep>(
        {.m_name = "103_1",
         .m_screen = chapter::VChapter::NAME,
         .m_layer = LAYER::VIEW,
         .m_alpha = 80,
         .m_prepare = [](GuideStep&) { UnfoldCampaignMenu(); },
         .m_tap =
             [](GuideStep&) {
                 OpenCitySelection();
                 GuideStep::StartStep("103_2");
             }},
        ShownWhileStep::Watch{
            .m_holds = [] { return PlayerLevel() >= HINT_LEVEL; }, .m_hearsCities = true, .m_listensOnStart = true});
    steps.Add<EliteTabStep>({.m_name = "103_2", .m_z = OVERLAY_Z - 1, .m_alpha = 80});
    steps.Add<EliteCityStep>({.m_name = "103_3", .m_alpha = 80, .m_tap = [](GuideStep&) {
                                  Complete(103);
                                  ShowFirstEliteStage();
                              }});

    AddBuildingHint(steps, 104, mainmenu::VMainNode::ACTIVITY_CITY_LEVEL, [] { OpenFirstActivityCity(); });
    AddBuildingHint(steps, 105, mainmenu::VMainNode::ACTIVITY_POINTS_LEVEL, OpenActivityPoints);

    steps.Add({.m_name = "106_1", .m_overlay = OVERLAY::NONE, .m_tap = [](GuideStep&) { ArmDownloadLink(); }});
    steps.Add({.m_name = "107_1", .m_overlay = OVERLAY::NONE, .m_tap = [](GuideStep&) {
                   Complete(107);
                   MarkSignInVisited();
               }});
}

int32_t PlayerLevel() {
    return FindModel<PlayerManager>().Info().m_nLevel;
}

void UnfoldCampaignMenu() {
    if (auto* campaign = CurScreen<chapter::VChapter>()) campaign->OnExpansion();
}

void OpenCitySelection() {
    if (auto* campaign = CurScreen<chapter::VChapter>()) campaign->OnSelect();
}

void ShowFirstEliteStage() {
    DispatchNotification(NOTIFY_TAG::CHAPTER_UPDATE_VCHAPTER, FIRST_ELITE_STAGE, true);
    DispatchNotification(NOTIFY_TAG::VIEW_GUIDECHAPTERSELECTCLOSE);
}

bool OpenFirstActivityCity() {
    const auto cities = FindModel<ChapterManager>().GetOpenCities(rules::CITY_TYPE::ACTIVITY);
    if (cities.empty()) return false;
    AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP,
                    rules::MakeStageTag(rules::CITY_TYPE::ACTIVITY, cities.front()->m_nID, 1), true);
    return true;
}

void OpenActivityPoints() {
    AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    AddNotification(NOTIFY_TAG::VIEW_VACTIVITYPOINTSMAIN);
}

void ArmDownloadLink() {
    FindModel<ActivityManager>().m_bIsFirst = true;
}

void MarkSignInVisited() {
    FindModel<ActivityManager>().Sign().m_bIsFirst = true;
}

}  // namespace view::guide
