// Random play that hunts for crashes and dead ends: taps, drags and texts, aimed mostly at what a player could touch.
#pragma once

#include <cstdint>

#include "drive/game/headless_game.h"

namespace drive {

enum class SLIPS { FAIL, PASS };

// Fails, naming the action, when a script error happens or the game comes to a dead end (see DeadEnds): the spinner
// stays for a minute of game time, no button, list or edit box can be touched for as long whatever is tapped
// meanwhile, one mask takes every touch for as long, the screen stays blank, or (unless told to let slips pass) a
// guide step takes its overlay away before its highlight found the control that it follows. The message names the
// seed and the action. The same seed plays the same game.
void PlayMonkey(HeadlessGame& game, uint32_t seed, int actions, SLIPS slips = SLIPS::FAIL);

}  // namespace drive
