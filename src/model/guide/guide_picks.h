// What the tutorial's steps pick in the player's place, by fixed rules and whatever a screen shows, and the requests
// that they send for it. None of them sends anything for a placeholder.
#pragma once

#include <optional>

#include "rules/ranger/ranger.h"
#include "rules/upgrade/upgrade_templates.h"

namespace model {

// The ranger of the level-up, awakening and equipping guides: the first of all owned rangers, those in a lineup first,
// taken afresh at each call; null when the player owns none.
rules::RangerPtr FirstRanger();

// The first of the rangers that stand in no lineup, in the lineup's order; null when every ranger stands in one.
rules::RangerPtr FirstIdleRanger();
// Puts it on that position of the normal lineup. False, sending nothing, when there is none.
bool PutFirstIdleRangerOn(int32_t position);

// Of the rangers not yet owned, the one nearest to completion, after a fresh count of the souls held; null when none.
const rules::ComposeRangerTmpl* FirstComposable();
// Whether all its souls are held, so that its compose button is on show.
bool CanComposeFirst();
// Exchanges its souls for it, as its compose button would. False, sending nothing, when there is none or its souls
// fall short: there is no button to tap, and the server would refuse.
bool ComposeFirstComposable();

// The first ranger and the weapon it may wear: the one it wears, or else the best one that nobody wears. None when no
// owned weapon fits it.
struct GuideWeapon {
    int64_t m_nWeaponID = 0;
    int64_t m_nRangerID = 0;
};
std::optional<GuideWeapon> ChooseGuideWeapon();

}  // namespace model
