// A label that counts down to a time on the server's clock, as "mm:ss" without the hours or as "HH:MM:SS".
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/text/label.h"

namespace view {

enum class CountdownFormat {
    MinutesSeconds,       // A wait of more than an hour shows only its part within the hour.
    HoursMinutesSeconds,  // The hours are not wrapped at a day.
};

// Each field has two digits at least. A negative time shows as none left.
std::string CountdownText(int64_t seconds, CountdownFormat format);

// Sets the label only when its text changes, since a label that is set is drawn again.
void ShowCountdown(platform::Label& label, int64_t seconds, CountdownFormat format, const std::string& prefix = {});

struct Countdown {
    int64_t due = 0;  // On the server's clock.
    CountdownFormat format = CountdownFormat::MinutesSeconds;
    std::string prefix;
    std::function<void()> onEnd;  // Once the time is up; the label then stops counting.
};

// A per-frame update of the label, which replaces any update it had. It goes with the label.
void RunCountdown(platform::Label& label, Countdown countdown);

}  // namespace view
