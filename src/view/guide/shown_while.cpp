#include "view/guide/shown_while.h"

namespace view::guide {

void ShownWhileStep::OnStart() {
    const bool now = m_row.m_atOnce && IsDue();
    if (now && !TriggerKeptBack() && !m_watch.m_listensOnStart) return;
    HearArrivals();
    if (m_watch.m_hearsCities) HearCities();
}

void ShownWhileStep::HearArrivals() {
    Hear(NOTIFY_TAG::VIEW_CHANGE, [this] {
        const std::string_view screen = ArrivingScreen();
        if (screen != m_row.m_screen) {
            if (m_row.m_reroute) m_row.m_reroute(*this, screen);
            return;
        }
        if (!m_watch.m_holds()) return;
        // The drawing of this arrival queued a VIEW_GUIDE, which must not trigger it again; one that the gate kept
        // back waits for the next drawing too.
        StopHearing(NOTIFY_TAG::VIEW_GUIDE);
        if (TriggerKeptBack() && m_watch.m_hearsCities) HearCities();
    });
}

void ShownWhileStep::HearCities() {
    Hear(NOTIFY_TAG::VIEW_GUIDE, [this] {
        if (!IsDue()) return;
        StopHearing(NOTIFY_TAG::VIEW_CHANGE);
        if (TriggerKeptBack()) HearArrivals();
    });
}

bool ShownWhileStep::Awaits(std::string_view screen) const {
    return GuideStep::Awaits(screen) && m_watch.m_holds();
}

bool ShownWhileStep::IsDue() const {
    return Views().m_curTag == m_row.m_screen && m_watch.m_holds();
}

}  // namespace view::guide
