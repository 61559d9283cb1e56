// Chains 12 and 15: through the ranger screen's weapon slot and the equipment picker to equipping the first ranger's
// weapon, and home. Chain 12 enters through a notice on the main menu (guide 12 is complete) and a separate entry on
// the ranger screen; chain 15 through the main menu's ranger button. Each is complete at the equipping.
#include "model/guide/guide_picks.h"
#include "view/guide/chains.h"
#include "view/guide/ranger_page_step.h"
#include "view/mainmenu/main_menu.h"
#include "view/ranger/ranger_list.h"
#include "view/smithy/select_view.h"

namespace view::guide {
namespace {

// Over the weapon slot of the shown ranger's page, which opens the picker; a soul-shard entry gives way to the first
// ranger.
GuideRow WeaponSlot(std::string name, std::string next) {
    return {.m_name = std::move(name),
            .m_screen = ranger::VRangerList::NAME,
            .m_layer = LAYER::VIEW,
            .m_tap = [next = std::move(next)](GuideStep&) {
                AddNotification(NOTIFY_TAG::GUIDE_EQUIP);
                GuideStep::StartStep(next);
            }};
}

// Over the picker's first weapon; it equips the first ranger's, whoever the page showed, or nothing without one.
GuideRow PickWeapon(std::string name, int32_t guideId, std::string next) {
    return {.m_name = std::move(name),
            .m_screen = smithy::VSmithySelectView::NAME,
            .m_layer = LAYER::VIEW,
            .m_tap = [guideId, next = std::move(next)](GuideStep&) {
                if (const auto weapon = model::ChooseGuideWeapon()) {
                    AddNotification(NOTIFY_TAG::GUIDE_EQUIP, weapon->m_nWeaponID, weapon->m_nRangerID);
                }
                GuideStep::StartStep(next);
                Complete(guideId);
            }};
}

// Back on the ranger screen, a notice whose tap leads home.
GuideRow Equipped(std::string name) {
    return {.m_name = std::move(name),
            .m_screen = ranger::VRangerList::NAME,
            .m_overlay = OVERLAY::NOTICE,
            .m_layer = LAYER::VIEW,
            .m_tap = [](GuideStep&) { AddNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN); }};
}

}  // namespace

void AddWeaponSteps(StepTable& steps) {
    steps.Add({.m_name = "12_1",
               .m_screen = mainmenu::VMainMenu::NAME,
               .m_overlay = OVERLAY::NOTICE,
               .m_layer = LAYER::VIEW,
               .m_tap = [](GuideStep&) { Complete(12); }});
    steps.Add<RangerPageStep>(WeaponSlot("12_2", "12_3"));
    steps.Add(PickWeapon("12_3", 12, "12_4"));
    steps.Add(Equipped("12_4"));

    // Only an arrival of the main menu triggers it, also when the menu is shown as it starts.
    steps.Add({.m_name = "15_1",
               .m_screen = mainmenu::VMainMenu::NAME,
               .m_atOnce = false,
               .m_prepare = [](GuideStep&) { CallOnScreen("OnExpansion"); },
               .m_tap =
                   [](GuideStep&) {
                       AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
                       AddNotification(NOTIFY_TAG::RANGER_LISTVIEW_OPEN);
                       GuideStep::StartStep("15_2");
                   }});
    steps.Add<RangerPageStep>(WeaponSlot("15_2", "15_3"));
    steps.Add(PickWeapon("15_3", 15, "15_4"));
    steps.Add(Equipped("15_4"));
}

}  // namespace view::guide
