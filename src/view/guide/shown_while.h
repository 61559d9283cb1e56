// A step that waits for its screen as its row says, and triggers there only while a condition holds: the player's
// level, the city that the campaign shows, its progress, what waits to be claimed.
#pragma once

#include "view/guide/guide_step.h"

namespace view::guide {

class ShownWhileStep : public GuideStep {
public:
    struct Watch {
        std::function<bool()> m_holds = [] { return true; };
        // The campaign's drawing of a city triggers it too, while its screen is shown: the first of the two ways to
        // trigger it stops hearing the other.
        bool m_hearsCities = false;
        // Whether a trigger as it starts still leaves it listening.
        bool m_listensOnStart = false;
    };

    ShownWhileStep(GuideRow row, Watch watch) : GuideStep(std::move(row)), m_watch(std::move(watch)) {}

    void OnStart() override;
    bool Awaits(std::string_view screen) const override;

private:
    bool IsDue() const;
    void HearArrivals();
    void HearCities();

    Watch m_watch;
};

}  // namespace view::guide
