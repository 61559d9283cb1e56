// The vocabulary that skill templates and the battle share.
#pragma once

#include <cstdint>

namespace rules {

enum class KUNGFU_TYPE : int32_t { GENERAL = 0, SUPERTRICK = 1, TALENT = 2, NORMAL = 3, EQUIPMENT = 4 };

enum class APPLY_TYPE : int32_t {
    PASSIVE_OUTCOMBAT = 1,
    PASSIVE_INCOMBAT = 2,
    ENEMY_HARM = 3,
    ENEMY_NOHARM = 4,
    FRIENDS = 5,
    FRIENDS_HARM = 6,  // Heals: the harm is negative.
    SELF = 7,
};

// How the main target is chosen.
enum class APPLY_REQUIRE : int32_t {
    ROW_FRONT = 1,
    ROW_BACK = 2,
    RANDOM = 3,
    LIFE_LOW = 4,
    LIFE_HIGH = 5,
    BUFF_HIT = 6,
    BUFF_NOHIT = 7,
    PHYATK_HIGH = 8,
    INTATK_HIGH = 9,
    HPMAX_HIGH = 10,
    COLUMN = 11,
    SLOW = 12,
    FAST = 13,
};

// Who is hit besides the main target.
enum class APPLY_RANGE : int32_t {
    SINGLE = 1,
    ROW = 2,
    COLUMN = 3,
    RANDOM_2 = 6,
    RANDOM_3 = 7,
    RANDOM_4 = 8,
    RANDOM_5 = 9,
    RANDOM_6 = 10,
    ALL = 11,
};

enum class TRIG_TYPE : int32_t {
    NONE = 1,
    BUFF_HIT = 2,
    BUFF_NOHIT = 3,
    BLOOD_LESS = 4,
    BLOOD_GREAT = 5,
    BLOOD_PER = 6,
    SELF_COLUMN = 7,
    SELF_ROW = 8,
    ENEMY_NUM = 9,
    HPPER_AVR = 10,
};

enum class KUNGFU_BUFF_SIDE : int32_t { ENEMY = 1, FRIEND = 2 };

}  // namespace rules
