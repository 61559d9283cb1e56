// The hint at the start of a battle that the player fights by hand, while the player's level is 5 or less; once it
// is above, the next change of screen completes guide 101. Any touch takes the hint away and goes on to the battle.
#pragma once

#include "view/guide/guide_step.h"

namespace view::guide {

class BattleHintStep : public GuideStep {
public:
    using GuideStep::GuideStep;

    void OnStart() override;
    void Trigger() override;

private:
    static constexpr int32_t HINT_LEVELS = 5;
    // Slots of its registrations for VIEW_CHANGE.
    static constexpr int DISMISSAL = 1;

    void OnBattleStart();
    void Dismiss();
};

}  // namespace view::guide
