// Chain 16: from the main menu into the smithy, onto the first weapon's strengthening page, and one strengthening
// (guide 16 is complete). Chain 13 completes its guide at level 12 without a word; its copy of chain 16 is started
// only by a guide that names 13_2.
#include "view/guide/strengthen_guide.h"

#include "message/equipment.h"
#include "view/core/view.h"
#include "view/guide/chains.h"
#include "view/guide/hint_guides.h"
#include "view/mainmenu/main_menu.h"
#include "view/smithy/handle_view.h"
#include "view/smithy/smithy_main.h"

namespace view::guide {
namespace {

// The first card of the smithy's weapon tab; null for the placeholder of a player without weapons.
rules::EquipmentPtr FirstWeapon() {
    const rules::EquipmentList weapons = smithy::VSmithyMain::TabList(smithy::VSmithyMain::WEAPON);
    if (weapons.empty() || !weapons.front() || weapons.front()->m_nID == 0) return nullptr;
    return weapons.front();
}

constexpr int32_t ARENA_LEVEL = 12;

// The word that ends the chain of a player without a weapon, who has no card to strengthen.
std::string NoWeaponStep(int32_t guideId) {
    return fmt::format("{}_no_weapon", guideId);
}

// Without a weapon the guide is done, and says why it leads no further, so that it neither points at a card that
// is not on show nor comes back at every login.
void EndWithoutWeapon(int32_t guideId) {
    Complete(guideId);
    GuideStep::StartStep(NoWeaponStep(guideId));
}

class WeaponStep : public GuideStep {
public:
    WeaponStep(GuideRow row, int32_t guideId) : GuideStep(std::move(row)), m_guideId(guideId) {}

    void Trigger() override {
        if (FirstWeapon()) return GuideStep::Trigger();
        StopHearingAll();
        RemoveOverlay();
        EndWithoutWeapon(m_guideId);
    }

private:
    int32_t m_guideId;
};

// A smithy that came back on its armour tab is turned to the weapons, whose first card the step strengthens.
void ShowWeaponTab(GuideStep&) {
    if (auto* smithy = CurScreen<smithy::VSmithyMain>(); smithy && !smithy->ShowsTab(smithy::VSmithyMain::WEAPON))
        smithy->OnClickTab(smithy::VSmithyMain::WEAPON);
}

// The smithy's chain under the guide's id, its steps named after it.
void AddSmithyChain(StepTable& steps, int32_t guideId) {
    const auto name = [guideId](int index) { return fmt::format("{}_{}", guideId, index); };
    steps.Add<WeaponStep>({.m_name = name(2),
                           .m_screen = smithy::VSmithyMain::NAME,
                           .m_reroute =
                               [](GuideStep& step, std::string_view screen) {
                                   if (screen != mainmenu::VMainMenu::NAME && step.TakeLead())
                                       AddNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
                               },
                           .m_layer = LAYER::VIEW,
                           .m_prepare = ShowWeaponTab,
                           .m_tap =
                               [guideId, next = name(3)](GuideStep&) {
                                   if (!OpenFirstWeapon()) return EndWithoutWeapon(guideId);
                                   GuideStep::StartStep(next);
                               }},
                          guideId);
    steps.Add({.m_name = name(3),
               .m_screen = smithy::VSmithyHandle::NAME,
               .m_layer = LAYER::VIEW,
               .m_tap = [guideId, next = name(4)](GuideStep&) {
                   if (!StrengthenFirstWeapon()) return EndWithoutWeapon(guideId);
                   GuideStep::StartStep(next);
                   Complete(guideId);
               }});
    steps.Add({.m_name = name(4), .m_overlay = OVERLAY::NOTICE, .m_layer = LAYER::VIEW});
    steps.Add({.m_name = NoWeaponStep(guideId), .m_overlay = OVERLAY::NOTICE, .m_layer = LAYER::VIEW});
}

}  // namespace

void AddStrengthenSteps(StepTable& steps) {
    steps.Add({.m_name = "16_1",
               .m_screen = mainmenu::VMainMenu::NAME,
               .m_reroute =
                   [](GuideStep& step, std::string_view) {
                       if (step.TakeLead()) AddNotification(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
                   },
               .m_prepare = [](GuideStep&) { CallOnScreen("OnExpansion"); },
               .m_tap =
                   [](GuideStep&) {
                       OpenSmithy();
                       GuideStep::StartStep("16_2");
                   }});
    AddSmithyChain(steps, 16);
    steps.Add({.m_name = "13_1",
               .m_hears = NOTIFY_TAG::VIEW_CHANGE,
               .m_overlay = OVERLAY::NONE,
               .m_tap = [](GuideStep& step) {
                   if (PlayerLevel() < ARENA_LEVEL) return;
                   step.StopHearingAll();
                   Complete(13);
               }});
    AddSmithyChain(steps, 13);
}

void OpenSmithy() {
    AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    AddNotification(NOTIFY_TAG::SMITHY_MAIN_OPEN);
}

bool OpenFirstWeapon() {
    const rules::EquipmentPtr weapon = FirstWeapon();
    if (!weapon) return false;
    AddReturnView(NOTIFY_TAG::SMITHY_MAIN_OPEN, smithy::VSmithyMain::WEAPON);
    AddNotification(NOTIFY_TAG::SMITHY_HANDLE_OPEN, smithy::VSmithyHandle::REFINE, weapon);
    return true;
}

bool StrengthenFirstWeapon() {
    const rules::EquipmentPtr weapon = FirstWeapon();
    if (!weapon) return false;
    SendMsg(message::MsgDoRefineEquipment{.m_nEid = weapon->m_nID});
    return true;
}

}  // namespace view::guide
