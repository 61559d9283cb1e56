// A road of tests/scripts, for the tests that play every road or cut one at each request: its commands and the game
// that its first line's options ask for.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "launch/options.h"

namespace test {

struct ScriptRoad {
    // Null when the options ask for a pack of its own.
    std::optional<launch::Options> m_options;
    std::string m_commands;
};

// Read as tripod-drive reads it: a road plays the tutorial unless its options say otherwise.
ScriptRoad ReadRoad(const std::filesystem::path& script);

}  // namespace test
