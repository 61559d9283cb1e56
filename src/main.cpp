// tripod: the game in a window.
#include <fmt/format.h>

#include "base/user_folder.h"
#include "launch/game.h"

int main(int argc, char** argv) {
    try {
        std::optional<launch::Options> options = launch::ParseOptions(launch::Program::Game, argc, argv);
        // Help has been printed, which counts as success.
        if (!options) return 0;
        // Has to happen before Game is built, since it takes the options as const.
        if (options->m_data.empty()) options->m_data = base::UserDataDir("tripod");
        launch::Game(*options).Run();
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tripod: {}\n", error.what());
        return 1;
    }
}
