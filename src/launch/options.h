// The command line that the game and the driver share.
#pragma once

#include <filesystem>
#include <optional>

#include "base/endpoint.h"
#include "base/file.h"
#include "server/options.h"

namespace launch {

struct Options {
    std::filesystem::path m_content = base::DefaultContentDir();
    // Empty: the user's folder for the game, a temporary one for the driver.
    std::filesystem::path m_data;
    server::Profile m_profile = server::Profile::New;
    std::optional<base::Endpoint> m_centre;
    std::optional<base::Endpoint> m_server;
    int m_width = 960;
    int m_height = 640;

    // The driver's alone.
    int64_t m_seed = 1;
    // What a new account has beyond its profile; absent, nothing.
    std::optional<server::TestProfile> m_test;
    std::filesystem::path m_script;
};

enum class Program { Game, Driver };

// Nothing when it has answered --help. Applies --quiet. Throws one line that names a bad option.
std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace launch
