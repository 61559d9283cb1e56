// The steps that play the tutorial's scripted battle under a mask and answer its stops: the prompts that they start
// cast the supers, and every other stop is answered with no super. While a prompt waits, no stop is answered, since
// one answer resumes every action that waits. A battle whose screen goes before its end, as when a server starts
// another, takes its prompts and its mask with it, and the chain goes on from the battle's end.
#pragma once

#include "view/guide/guide_step.h"

namespace view::guide {

class ScriptedBattleStep : public GuideStep {
public:
    struct Script {
        // Given the stop's unit and how many prompts it has started, the prompt to start, or nothing.
        std::function<std::optional<std::string>(int64_t unitId, int started)> m_prompt;
        std::function<void(int started)> m_onPrompt;  // the action log of each prompt
        // The steps during which the battle waits for the player.
        std::vector<std::string> m_prompts;
        std::string m_then;  // started when the main menu is back
    };

    ScriptedBattleStep(GuideRow row, Script script) : GuideStep(std::move(row)), m_script(std::move(script)) {}

    void Trigger() override;

private:
    // Of its registration for VIEW_CHANGE.
    static constexpr int BATTLE_SCREEN = 1;

    void OnStop(int64_t unitId);
    void OnArrival();
    void OnEnd();
    // Ends the run of the battle: its listeners, its prompts and its mask go. False when it has ended already.
    bool EndRun();
    bool IsPromptUp() const;

    Script m_script;
    int m_started = 0;
    LayerPtr m_mask;
    bool m_running = false;
    // Whether the battle's screen has arrived, and its layer.
    bool m_shown = false;
    std::weak_ptr<Node> m_screen;
};

}  // namespace view::guide
