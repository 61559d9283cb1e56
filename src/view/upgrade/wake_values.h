// What the awakening screen shows of a ranger before and after an awakening, and hands to the success popup.
#pragma once

#include <string>

namespace view::upgrade {

struct WakeValues {
    double maxhp = 0;
    double physicatk = 0;
    double intelligence = 0;
    int32_t wushuang = 0;  // the awake number
    std::string tianfu;    // the talent's name; shown nowhere
    std::string desc;      // what the awakening opens
};

}  // namespace view::upgrade
