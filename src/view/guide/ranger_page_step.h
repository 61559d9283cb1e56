// A step over a button of the page that the ranger screen shows for an owned ranger: level-up, awakening, weapon slot.
#pragma once

#include "view/guide/guide_step.h"

namespace view::guide {

// A ranger screen that shows a soul-shard entry, or lists none of the player's rangers, has no such page: the step
// opens the screen again on the first ranger, and triggers there.
class RangerPageStep : public GuideStep {
public:
    using GuideStep::GuideStep;

    void Trigger() override;

private:
    bool m_hasReopened = false;
};

}  // namespace view::guide
