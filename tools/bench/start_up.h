// The Start/login benchmark, which starts a process of this program for each run, as the game is started.
#pragma once

#include <string_view>

namespace bench {

// The argument that makes this program such a process: it starts the game, draws the login screen, says so on its
// standard output and ends.
inline constexpr std::string_view kStartUpRun = "--start-up-run";

int RunStartUp();

}  // namespace bench
