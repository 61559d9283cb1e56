// The tutorial's scripted battles, which the server never hears of.
#pragma once

#include <cstdint>
#include <functional>

namespace model::PreGenCombat {

// Plays that battle of "config/pregencombat.xml". After every action it raises VCOMBAT_ROUND_WAIT and waits for
// VCOMBAT_SET_STRATEGY. `callback` is called a second after the end, or at once when there is no such battle.
void PlayCombat(int32_t combatId, std::function<void()> callback);

}  // namespace model::PreGenCombat
