/*
 * Formats a remaining time and keeps a label showing it, by a per-frame update that removes itself
 * when the time is up.
 */
#include "view/common/countdown.h"

#include <algorithm>

#include <fmt/format.h>

#include "model/core/sync_timer.h"

namespace view {

std::string CountdownText(int64_t seconds, CountdownFormat format) {
    seconds = std::max<int64_t>(seconds, 0);
    // 3725 seconds leave 125 within the hour, so 2 minutes: "02:05" or "01:02:05".
    const int64_t minutes = seconds % 3600 / 60;
    if (format == CountdownFormat::MinutesSeconds) return fmt::format("{:02}:{:02}", minutes, seconds % 60);
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, minutes, seconds % 60);
}

void ShowCountdown(platform::Label& label, int64_t seconds, CountdownFormat format, const std::string& prefix) {
    std::string text = prefix + CountdownText(seconds, format);
    if (text != label.Text()) label.SetText(text);
}

void RunCountdown(platform::Label& label, Countdown countdown) {
    const auto tick = [&label, countdown = std::move(countdown)](double) {
        const int64_t remaining = model::SecondsUntil(countdown.due);
        ShowCountdown(label, remaining, countdown.format, countdown.prefix);
        if (remaining > 0) return;
        // Cleared before onEnd, which may start a new countdown on the same label.
        label.ClearUpdate();
        if (countdown.onEnd) countdown.onEnd();
    };
    label.SetUpdate(tick);
    // Run after SetUpdate, so that a time already past clears the update and ends at once.
    tick(0);
}

}  // namespace view
