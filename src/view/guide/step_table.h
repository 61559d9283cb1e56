// Where each chain's file adds its steps, and the list of those files.
#pragma once

#include "view/guide/guide_step.h"

namespace view::guide {

class StepTable {
public:
    explicit StepTable(model::GuideManager& guide) : m_guide(guide) {}

    // A step that its row tells whole.
    void Add(GuideRow row) { Add<GuideStep>(std::move(row)); }
    // One that needs code of its own, given its row and whatever else its constructor takes.
    template <std::derived_from<GuideStep> Step, typename... Args>
    void Add(GuideRow row, Args&&... args) {
        std::string name = row.m_name;
        m_guide.RegisterStep(name, std::make_shared<Step>(std::move(row), std::forward<Args>(args)...));
    }

private:
    model::GuideManager& m_guide;
};

// Start-up makes every step once, before the first guide progress can arrive.
void RegisterSteps(model::GuideManager& guide);

// The first real ranger of the player's list (those in a lineup first), or 0 when the player has none.
int64_t FirstRangerId();

}  // namespace view::guide
