/*
 * Waits across screen changes for the battle screen, then for the battle's start, and lays the
 * hint only if that battle is manual and still shown. The listener for screen changes in slot 0
 * outlives each hint, so later battles are hinted too, until a change of screen finds the player
 * at level 6 or more.
 */
#include "view/guide/battle_hint.h"

#include "model/combat/combat_manager.h"
#include "model/player/player_manager.h"
#include "view/combat/combat_screen.h"

namespace view::guide {

void BattleHintStep::OnStart() {
    Hear(NOTIFY_TAG::VIEW_CHANGE, [this] {
        if (FindModel<model::PlayerManager>().Info().m_nLevel > HINT_LEVELS) {
            StopHearing(NOTIFY_TAG::VIEW_CHANGE);
            return Complete(101);
        }
        if (ArrivingScreen() == combat::VCombat::NAME) Trigger();
    });
}

void BattleHintStep::Trigger() {
    Offer("OnShowBtn", [this] {
        if (const auto pointer = FindMember("m_sprPointer")) PointerAction(*pointer);
    });
    Hear(NOTIFY_TAG::VCOMBAT_START, [this] { OnBattleStart(); });
}

void BattleHintStep::OnBattleStart() {
    const auto& field = FindModel<model::CombatManager>().m_curField;
    const bool byHand = field && !field->m_bAutoCombat &&
                        curNotifyParam().Enum<rules::PLAY_TYPE>(1) == rules::PLAY_TYPE::MANUAL_PLAY &&
                        Views().m_curTag == combat::VCombat::NAME;
    if (!byHand) return;

    RemoveOverlay();
    const NodePtr root = LoadLayout("ccb/guide/101_1.ccbi");
    // The separate slot keeps the listener from OnStart: Hear replaces whatever holds the same tag
    // and slot.
    Hear(
        NOTIFY_TAG::VIEW_CHANGE,
        [this] {
            if (ArrivingScreen() != combat::VCombat::NAME) Dismiss();
        },
        DISMISSAL);
    Member<Layer>("m_layerTouch")->HandleTouches({.priority = GUIDE_PRIORITY, .began = [this](const Touch&) {
                                                      Dismiss();
                                                      return false;
                                                  }});
    m_overlay = root;
    Overlays().AddChild(root, OVERLAY_Z);
}

void BattleHintStep::Dismiss() {
    // Slot 0 of VIEW_CHANGE stays, and the next arrival of the battle screen listens for a start
    // again.
    StopHearing(NOTIFY_TAG::VCOMBAT_START);
    StopHearing(NOTIFY_TAG::VIEW_CHANGE, DISMISSAL);
    RemoveOverlay();
}

}  // namespace view::guide
