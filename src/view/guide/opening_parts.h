// What the opening and its replay share: dialogues that lead home, the prompts to cast a super, and a step that
// waits for the battle's next stop.
#pragma once

#include "view/guide/guide_step.h"

namespace view::guide {

// The unit of the scripted battle at whose first two actions the opening stops.
inline constexpr int64_t PROMPTING_UNIT = 3;

// Opens the dialogue; `then` runs after its last line, as the player's act (at once, within the act that opened it,
// when there is no such dialogue).
void PlayDialogue(int32_t dialogue, std::function<void()> then);
// Opens the main menu at once, logs the action and starts the next step, which finds the menu shown.
void BackHome(message::playeractdef action, std::string_view next);

// A prompt over the super of the attacker at `position`: its tap casts it, then does `more`.
GuideRow SuperPrompt(std::string name, int32_t position, std::function<void()> more = {});
// On the main menu, the third dialogue; then home again and the next step.
GuideRow LastDialogue(std::string name, message::playeractdef action, std::string next);

// Triggers at the next stop of the scripted battle, and leaves it unanswered for the step that it starts.
class NextStopStep : public GuideStep {
public:
    using GuideStep::GuideStep;
    void Trigger() override;
};

}  // namespace view::guide
