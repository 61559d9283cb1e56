/*
 * Waits for a city to be shown by listening to two signals, a screen's arrival and the campaign's
 * drawing of a city. Whichever finds the city first drops the other's listener and triggers the
 * step.
 */
#include "view/guide/shown_city_step.h"

#include "model/chapter/chapter_manager.h"
#include "view/chapter/chapter_view.h"

namespace view::guide {

void ShownCityStep::Start() {
    // Already there: it triggers without registering a listener.
    if (IsShown()) return Trigger();
    Hear(NOTIFY_TAG::VIEW_CHANGE, [this] {
        const std::string_view screen = ArrivingScreen();
        // Until the earlier city is passed, the main menu leads nowhere and the step keeps
        // listening.
        if (screen == "VMainMenu" && IsPassed()) {
            AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
            AddNotification(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, m_stageTag);
        } else if (screen == "VChapter" && IsShown()) {
            // The render of this arrival queued a VIEW_GUIDE, which must not trigger it again.
            StopHearing(NOTIFY_TAG::VIEW_GUIDE);
            Trigger();
        }
    });
    Hear(NOTIFY_TAG::VIEW_GUIDE, [this] {
        if (!IsShown()) return;
        StopHearing(NOTIFY_TAG::VIEW_CHANGE);
        Trigger();
    });
}

bool ShownCityStep::IsPassed() const {
    return FindModel<model::ChapterManager>().GetCityStatus(m_passed) == rules::CITY_STATUS::PASS;
}

bool ShownCityStep::IsShown() const {
    const auto* campaign = CurScreen<chapter::VChapter>();
    return campaign && campaign->nCityKey == m_shown && IsPassed();
}

}  // namespace view::guide
