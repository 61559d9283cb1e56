// The vocabulary that the battle engine shares with the server, the battle screen and the tutorial.
#pragma once

#include <cstdint>

#include "rules/kungfu/kungfu_enum.h"

namespace rules {

// Chances, factors and corrections are per mille.
inline constexpr int32_t COMBAT_BASE_UNIT = 1000;
// The ceiling of a team's super gauge.
inline constexpr double MAX_SUPER = 300;

enum class PLAY_TYPE : uint8_t {
    MANUAL_PLAY = 1,  // Shown; the player casts the supers; the end is reported.
    AUTO_RECORD = 2,  // Computed at once and reported, then shown again as PLAY_RECORD.
    PLAY_RECORD = 3,  // Shown; nothing is reported.
    PREGEN_PLAY = 4,  // A scripted battle, which asks the tutorial for a super after every action.
};

enum class TEAM_TYPE : int32_t { ATTACK = 0, DEFENCE = 1 };

// For the attack team.
enum class RESULT_TYPE : int32_t { UNKNOWN = 0, WIN = 1, LOSE = 2 };

// What started the battle.
enum class COMBAT_SOURCE : int32_t { MONSTER = 1, CHAPTER, MAZE, ARENA, TALK, INVADE, EXPEDITION };

enum class ACTION_STRATEGY : int32_t { NORMAL = 1, SUPER = 2 };

// Whether a unit may cast this round, has a super queued, or has cast.
enum class SUPER_STATUS : int32_t { NORMAL = 0, READY = 1, COLD = 2 };

// The bits of a hit's outcome.
namespace TARGET_TYPE {
inline constexpr int32_t ACCRUCY = 0x01;
inline constexpr int32_t DODGE = 0x02;
inline constexpr int32_t CRITICAL = 0x04;
inline constexpr int32_t PENETRATE = 0x08;
inline constexpr int32_t PARRY = 0x10;
inline constexpr int32_t CPP = CRITICAL | PENETRATE | PARRY;
}  // namespace TARGET_TYPE

// The bits of a unit's role in the fight under way.
namespace UNIT_ROLE {
inline constexpr int32_t NONE = 0;
inline constexpr int32_t ATTACK = 1;
inline constexpr int32_t DEFENCE = 2;
}  // namespace UNIT_ROLE

enum class CHANGE_TYPE : int32_t { HP, EFFECT, LIFE, SUPER };
enum class COST_SRC_TYPE : int32_t { UNIT, BUFF };

using SKILL_APPLY_TYPE = APPLY_TYPE;
using SKILL_EFFECT_RANGE = APPLY_RANGE;

// Node tags and drawing orders of the battle screen.
namespace COMBAT_TAG {
inline constexpr int UNIT = 100;
inline constexpr int UI = 101;
inline constexpr int FULL_SFX = 102;
}  // namespace COMBAT_TAG
namespace COMBAT_ZORDER {
inline constexpr int LAYER_SFX = 10;
inline constexpr int LAYER_UI = 20;
}  // namespace COMBAT_ZORDER

}  // namespace rules
