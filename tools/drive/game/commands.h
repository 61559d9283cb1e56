// The script commands that need the game itself: login, wait, tap-until, skip, screen, open, cut, restart and
// monkey.
#pragma once

#include "drive/game/headless_game.h"
#include "drive/script.h"

namespace drive {

void AddGameCommands(Script& script, HeadlessGame& game, std::ostream& answers);

}  // namespace drive
