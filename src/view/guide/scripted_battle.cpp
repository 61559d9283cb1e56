/*
 * Runs one scripted battle from Trigger until either its end callback or the loss of its screen.
 * Stops go to OnStop, which starts a prompt or answers at once; screen arrivals go to OnArrival.
 * Both ways out pass through EndRun, whose `m_running` flag lets only the first of them carry the
 * chain on.
 */
#include "view/guide/scripted_battle.h"

#include <algorithm>

#include "model/combat/pregen_combat.h"
#include "view/combat/combat_screen.h"

namespace view::guide {

inline constexpr int32_t SCRIPTED_BATTLE = 1;

void ScriptedBattleStep::Trigger() {
    m_started = 0;
    if (m_mask) m_mask->RemoveFromParent();
    // Before the battle: without one, its end comes inside PlayCombat.
    m_mask = AddPlainMask(Overlays(), BATTLE_PRIORITY);
    // Set before PlayCombat, whose end may come inside the call: OnEnd would otherwise find no run
    // and leave the chain standing.
    m_running = true;
    m_shown = false;
    Hear(NOTIFY_TAG::VCOMBAT_ROUND_WAIT, [this] { OnStop(curNotifyParam().Int(1)); });
    Hear(
        NOTIFY_TAG::VIEW_CHANGE, [this] { OnArrival(); }, BATTLE_SCREEN);
    AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    model::PreGenCombat::PlayCombat(SCRIPTED_BATTLE, AsOwnAct([this] { OnEnd(); }));
}

void ScriptedBattleStep::OnStop(int64_t unitId) {
    if (IsPromptUp()) return;
    if (const auto prompt = m_script.m_prompt(unitId, m_started)) {
        // Called before the count goes up, so the first prompt is logged with 0.
        if (m_script.m_onPrompt) m_script.m_onPrompt(m_started);
        ++m_started;
        return StartStep(*prompt);
    }
    AddNotification(NOTIFY_TAG::VCOMBAT_SET_STRATEGY, 0);
}

bool ScriptedBattleStep::IsPromptUp() const {
    const auto& guide = FindModel<model::GuideManager>();
    return std::ranges::any_of(m_script.m_prompts, [&](const std::string& name) {
        const auto step = std::dynamic_pointer_cast<GuideStep>(guide.FindStep(name));
        return step && step->IsWaiting();
    });
}

void ScriptedBattleStep::OnArrival() {
    // Arrivals before the battle's own screen say nothing about its end and are passed over.
    if (!m_shown) {
        m_shown = ArrivingScreen() == combat::VCombat::NAME;
        if (m_shown) m_screen = Views().m_curLayer;
        return;
    }
    // The weak pointer doesn't keep the layer alive: a destroyed layer and one taken off the scene
    // both count as gone.
    if (const NodePtr screen = m_screen.lock(); screen && screen->IsOnScene()) return;
    // The battle will not end: the chain goes on from its end, on the next screen that it waits for.
    EndRun();
    StartStep(m_script.m_then);
}

void ScriptedBattleStep::OnEnd() {
    // An end that comes after OnArrival gave the battle up must not start `m_then` a second time.
    if (!EndRun()) return;
    Views().OpenReturnView();
    StartStep(m_script.m_then);
}

bool ScriptedBattleStep::EndRun() {
    if (!std::exchange(m_running, false)) return false;
    StopHearing(NOTIFY_TAG::VCOMBAT_ROUND_WAIT);
    StopHearing(NOTIFY_TAG::VIEW_CHANGE, BATTLE_SCREEN);
    if (const LayerPtr mask = std::exchange(m_mask, nullptr)) mask->RemoveFromParent();
    const auto& guide = FindModel<model::GuideManager>();
    for (const std::string& name : m_script.m_prompts) {
        if (const auto step = std::dynamic_pointer_cast<GuideStep>(guide.FindStep(name))) {
            step->StopHearingAll();
            step->GiveUpOverlay();
        }
    }
    return true;
}

}  // namespace view::guide
