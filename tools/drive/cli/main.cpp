// tripod-drive: the game, headless and stepped, played from a script or from standard input.
#include <fmt/format.h>

#include <fstream>
#include <iostream>

#include "drive/game/commands.h"

namespace {

void Play(const launch::Options& options) {
    const bool fromFile = !options.m_script.empty();
    std::ifstream file(options.m_script);
    // Opening a directory as a stream can succeed on Linux, hence the separate check. Without a
    // script the stream fails to open too, but then it is not used.
    if (fromFile && (!file || std::filesystem::is_directory(options.m_script))) {
        throw drive::Failure(options.m_script.string() + ": cannot be read");
    }

    drive::HeadlessGame game(options);
    drive::Script script(game, std::cout);
    drive::AddGameCommands(script, game, std::cout);
    // One frame runs before the first command is read.
    game.Step();
    script.Run(fromFile ? file : std::cin, fromFile ? options.m_script.string() : "input");
}

}  // namespace

int main(int argc, char** argv) {
    try {
        // Without options to play, nothing is started and the exit code is 0. Anything thrown by
        // the parsing or the script ends in the catch with 1.
        if (const auto options = launch::ParseOptions(launch::Program::Driver, argc, argv)) Play(*options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tripod-drive: {}\n", error.what());
        return 1;
    }
}
