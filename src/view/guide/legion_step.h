// The step that has the player name the legion: the panel inside a mask over the main menu, until the server has
// confirmed a name; then the guide is complete.
#pragma once

#include "view/guide/guide_step.h"

namespace view::guide {

class LegionStep : public GuideStep {
public:
    LegionStep(GuideRow row, int32_t guideId, message::playeractdef action)
        : GuideStep(std::move(row)), m_guideId(guideId), m_action(action) {}

    void Trigger() override;

private:
    static constexpr int PANEL_TAG = 199;

    void OnNamed();

    int32_t m_guideId;
    message::playeractdef m_action;
};

}  // namespace view::guide
