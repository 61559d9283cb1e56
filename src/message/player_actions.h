// The finished tutorial steps that the action log reports.
#pragma once

#include <cstdint>

namespace message {

enum class playeractdef : int32_t {
    GUIDE_1_1 = 1,
    GUIDE_1_2 = 2,
    GUIDE_1_3 = 3,
    GUIDE_1_4 = 4,
    GUIDE_1_5 = 5,
    GUIDE_1_6 = 6,
    GUIDE_1_7 = 7,
    GUIDE_1_8 = 8,
    GUIDE_1_9 = 9,
    GUIDE_1_10 = 10,

    GUIDE_101_2 = 102,
    GUIDE_101_3 = 103,
    GUIDE_101_4 = 104,
    GUIDE_101_5 = 105,
    GUIDE_101_6 = 106,
    GUIDE_101_7 = 107,
    GUIDE_101_8 = 108,
    GUIDE_101_9 = 109,
};

}  // namespace message
