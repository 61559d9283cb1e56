// How a stand-in is set up.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "base/endpoint.h"

namespace server {

inline constexpr const char* LOOPBACK = "127.0.0.1";  // the only address that the stand-in listens on

// What an account finds at its first login.
enum class Profile { New, Veteran };

inline std::optional<Profile> ParseProfile(std::string_view name) {
    if (name == "new") return Profile::New;
    if (name == "veteran") return Profile::Veteran;
    return std::nullopt;
}

// What a test sets up in a new account beyond its profile: the guides it has completed, and its level.
struct TestProfile {
    bool m_allGuides = false;  // the veteran's are always all complete
    std::vector<int32_t> m_guides;
    std::optional<int32_t> m_level;
};

// "all", "none" or guide ids joined by commas.
std::optional<TestProfile> ParseGuides(std::string_view text);

struct StandInOptions {
    std::filesystem::path m_content;
    std::filesystem::path m_data;  // accounts and players are saved here
    Profile m_profile = Profile::New;
    int64_t m_seed = 1;
    std::function<int64_t()> m_now = [] { return std::time(nullptr); };  // seconds since 1970
    bool m_isPumped = false;                     // the game server has no thread: it works inside Pump alone
    uint16_t m_centrePort = 0;                   // 0: any free port
    uint16_t m_gamePort = 0;                     // 0: any free port
    std::optional<base::Endpoint> m_gameServer;  // the pre-login names this one in place of ours
    TestProfile m_test;
};

}  // namespace server
