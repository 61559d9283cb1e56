// Each configuration file of the pack, missing, empty, cut in half or stripped of its attributes, in a copy of the
// pack: start-up stops with an error that names the file, or the game starts and each script error it raises names it.
#include <regex>

#include "base/file.h"
#include "harness/game.h"
#include "support/temp_pack.h"

namespace {

enum class Damage { Missing, Empty, Malformed, Stripped };

constexpr const char* kDamages[] = {"Missing", "Empty", "Malformed", "Stripped"};

struct Case {
    std::string m_file;  // Relative to the pack.
    Damage m_damage;

    friend void PrintTo(const Case& damage, std::ostream* out) {
        *out << damage.m_file << ' ' << kDamages[static_cast<int>(damage.m_damage)];
    }
};

std::string Damaged(const std::string& text, Damage damage) {
    switch (damage) {
        case Damage::Empty: return "";
        case Damage::Malformed: return text.substr(0, text.size() / 2);
        case Damage::Stripped: {
            // The declaration keeps its version; every element loses the rest.
            const size_t body = text.starts_with("<?xml") ? text.find('\n') + 1 : 0;
            static const std::regex attribute(R"(\s+[A-Za-z_:][-\w.:]*\s*=\s*"[^"]*")");
            return text.substr(0, body) + std::regex_replace(text.substr(body), attribute, "");
        }
        case Damage::Missing: break;
    }
    return text;
}

std::vector<Case> EveryConfigurationFile() {
    std::vector<Case> cases;
    const std::filesystem::path pack = base::DefaultContentDir();
    std::vector<std::string> files;
    for (const char* folder : {"config", "server"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(pack / folder)) {
            if (entry.is_regular_file() && entry.path().extension() == ".xml")
                files.push_back(entry.path().lexically_relative(pack).string());
        }
    }
    std::ranges::sort(files);
    for (const std::string& file : files) {
        for (const Damage damage : {Damage::Missing, Damage::Empty, Damage::Malformed, Damage::Stripped})
            cases.push_back({file, damage});
    }
    return cases;
}

std::string CaseName(const testing::TestParamInfo<Case>& info) {
    std::string name = info.param.m_file.substr(0, info.param.m_file.size() - 4);
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name + "_" + kDamages[static_cast<int>(info.param.m_damage)];
}

class ConfigFiles : public testing::TestWithParam<Case> {};

TEST_P(ConfigFiles, StopStartUpWithTheirNameOrLeaveTheGamePlayable) {
    const Case& damage = GetParam();
    test::TempPack pack;
    pack.LinkDefaultPack();
    const std::filesystem::path file = pack.Path() / damage.m_file;
    const std::string text = base::ReadFile(file).value();
    std::filesystem::remove(file);
    if (damage.m_damage != Damage::Missing) pack.Write(damage.m_file, Damaged(text, damage.m_damage));

    std::optional<test::Game> game;
    try {
        game.emplace(launch::Options{.m_content = pack.Path(), .m_profile = test::VETERAN});
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(damage.m_file)) << "start-up stopped without naming the file";
        return;
    }
    // What is left may lack pictures and texts that the file named.
    game->AllowMissingContent();
    game->KeepScriptErrors();
    try {
        game->Login();
        game->GoHome();
        game->Run("tap OnBattle\nwait VChapter\nstep 60\n");
    } catch (const std::exception& failure) {
        EXPECT_FALSE(game->ScriptErrors().empty()) << "the game went nowhere and said nothing: " << failure.what();
    }
    for (const std::string& error : game->ScriptErrors()) EXPECT_THAT(error, testing::HasSubstr(damage.m_file));
}

INSTANTIATE_TEST_SUITE_P(EveryOne, ConfigFiles, testing::ValuesIn(EveryConfigurationFile()), CaseName);

}  // namespace
