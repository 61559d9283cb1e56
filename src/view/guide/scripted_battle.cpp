#include "view/guide/scripted_battle.h"

#include <algorithm>

#include "model/combat/pregen_combat.h"

namespace view::guide {

inline constexpr int32_t SCRIPTED_BATTLE = 1;

void ScriptedBattleStep::Trigger() {
    m_started = 0;
    if (m_mask) m_mask->RemoveFromParent();
    // Before the battle: without one, its end comes inside PlayCombat.
    m_mask = AddPlainMask(Overlays(), BATTLE_PRIORITY);
    Hear(NOTIFY_TAG::VCOMBAT_ROUND_WAIT, [this] { OnStop(curNotifyParam().Int(1)); });
    AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    model::PreGenCombat::PlayCombat(SCRIPTED_BATTLE, AsOwnAct([this] { OnEnd(); }));
}

void ScriptedBattleStep::OnStop(int64_t unitId) {
    if (IsPromptUp()) return;
    if (const auto prompt = m_script.m_prompt(unitId, m_started)) {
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

void ScriptedBattleStep::OnEnd() {
    StopHearing(NOTIFY_TAG::VCOMBAT_ROUND_WAIT);
    Views().OpenReturnView();
    if (const LayerPtr mask = std::exchange(m_mask, nullptr)) mask->RemoveFromParent();
    StartStep(m_script.m_then);
}

}  // namespace view::guide
