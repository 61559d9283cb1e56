/*
 * Fills the expedition's two popups as they are built: the rules from the manager's constants, and
 * a chest's contents either from a message or from the manager's own figures. Both are added to
 * the scene and close on OnCancel.
 */
#include "view/expedition/expedition_popups.h"

#include "model/item/item_manager.h"
#include "view/common/label_colors.h"
#include "view/core/view.h"

namespace view::expedition {
namespace {

constexpr int PRIORITY = -2;
constexpr double STROKE = 2;

}  // namespace

void VRaidsmain::Open() {
    CurScene().Add<VRaidsmain>();
}

// It leaves the screen undimmed.
VRaidsmain::VRaidsmain() : Popup(PRIORITY, 0) {
    SetName(std::string(NAME));
    On("OnCancel", [this] { Close(); });
    AddLayout("ccb/expedition/rulemain.ccbi")->SetPosition({180, 70});
    const rules::ExpeditionConst& rules = FindModel<ExpeditionManager>().m_tExpeditionConst;
    m_heading->SetText(rules.m_sTitle);
    m_desc->SetText(rules.m_sDesc);
    m_menu->SetTouchPriority(PRIORITY);
}

void VRewardMain::Open(const message::ExpeditionTrigList* list) {
    CurScene().Add<VRewardMain>(list);
}

// The list is read only here and not kept, so it needs to live no longer than the call to Open.
VRewardMain::VRewardMain(const message::ExpeditionTrigList* list) : VeiledPopup(PRIORITY) {
    SetName(std::string(NAME));
    On("OnCancel", [this] { Close(); });
    AddLayout("ccb/expedition/rewardmain.ccbi")->SetPosition({240, 120});
    m_menu->SetTouchPriority(PRIORITY);
    SetQualityColors(*m_silver, 1, STROKE);
    SetQualityColors(*m_hero, 1, STROKE);
    if (list) {
        m_silver->SetNumber(list->coin);
        m_hero->SetNumber(list->hero);
        // An item without an icon leaves the layout's picture and scale as they are.
        if (const Picture icon = FindModel<ItemManager>().GetItemIcon(list->tmpl)) {
            m_itemicon->SetPicture(icon);
            m_itemicon->SetScale(1);
        }
        return;
    }
    const auto& expedition = FindModel<ExpeditionManager>();
    // Without a list, only the two currencies of the stage at m_nPreChallengeId are filled in; the
    // item picture stays as the layout has it.
    const auto [silver, hero] = expedition.getCurrency(expedition.m_nPreChallengeId);
    m_silver->SetNumber(silver);
    m_hero->SetNumber(hero);
}

}  // namespace view::expedition
