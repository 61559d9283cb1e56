// A step that waits for its screen as its row says, and triggers there only while a condition holds: the player's
// level, the city that the campaign shows, its progress.
#pragma once

#include "view/guide/guide_step.h"

namespace view::guide {

class ShownWhileStep : public GuideStep {
public:
    ShownWhileStep(GuideRow row, std::function<bool()> holds) : GuideStep(std::move(row)), m_holds(std::move(holds)) {}

    void Start() override {
        if (m_row.m_atOnce && Views().m_curTag == m_row.m_screen && m_holds()) return Trigger();
        Hear(NOTIFY_TAG::VIEW_CHANGE, [this] {
            const std::string_view screen = ArrivingScreen();
            if (screen == m_row.m_screen && m_holds()) return Trigger();
            if (screen != m_row.m_screen && m_row.m_reroute) m_row.m_reroute(*this, screen);
        });
    }

private:
    std::function<bool()> m_holds;
};

}  // namespace view::guide
