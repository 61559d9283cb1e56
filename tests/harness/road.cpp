/*
 * Loads a script whole and parses the options on its first line into a launch setup, which is left
 * empty for a pack other than the default.
 */
#include "harness/road.h"

#include <sstream>

#include "base/file.h"
#include "harness/game.h"

namespace test {

ScriptRoad ReadRoad(const std::filesystem::path& script) {
    ScriptRoad road{.m_commands = base::ReadFile(script).value()};
    constexpr std::string_view kOptions = "# options:";
    std::vector<std::string> words{"tripod-drive"};
    if (road.m_commands.starts_with(kOptions)) {
        // The prefix is 10 characters, so a newline at 24 gives substr(10, 14). Without a newline
        // the length is huge and substr stops at the end of the text.
        std::istringstream line(road.m_commands.substr(kOptions.size(), road.m_commands.find('\n') - kOptions.size()));
        for (std::string word; line >> word;) words.push_back(word);
    }
    std::vector<const char*> argv;
    argv.reserve(words.size());
    for (const std::string& word : words) argv.push_back(word.c_str());
    road.m_options = launch::ParseOptions(launch::Program::Driver, static_cast<int>(argv.size()), argv.data());
    if (road.m_options && road.m_options->m_content != base::DefaultContentDir()) road.m_options.reset();
    // The harness would skip the tutorial.
    if (road.m_options && !road.m_options->m_test) road.m_options->m_test = TUTORIAL;
    return road;
}

}  // namespace test
