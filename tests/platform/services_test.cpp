/*
 * Checks the services around the game: settings kept in a file, sound, and the opening of links.
 * The settings are read back through fresh objects, while sound and links are judged by the lines
 * they log, which `ServiceLog` collects.
 */
#include <gmock/gmock.h>

#include "base/log.h"
#include "platform/service/audio.h"
#include "platform/service/link.h"
#include "platform/service/user_defaults.h"
#include "support/temp_pack.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(UserDefaults, OutliveTheRun) {
    const test::TempPack folder;
    const auto file = folder.Path() / "new" / "defaults.json";
    // Each temporary is gone by the end of its statement, so the value must reach the file by
    // then, in a folder that does not exist yet. The second write must also keep the first value.
    UserDefaults(file).SetString("server", "[1,\"桃园\"]");
    // Too large for 32 bits.
    UserDefaults(file).SetInt("times", -5'000'000'000);

    const UserDefaults defaults(file);
    EXPECT_EQ(defaults.GetString("server"), "[1,\"桃园\"]");
    EXPECT_EQ(defaults.GetInt("times"), -5'000'000'000);
    EXPECT_EQ(defaults.GetString("absent"), "");
    EXPECT_EQ(defaults.GetInt("absent"), 0);
}

TEST(UserDefaults, AnUnreadableFileIsSetAsideNotOverwritten) {
    // The first text breaks off inside a string; the second is valid JSON, but not an object.
    for (const std::string broken : {"{\"token\": \"cut", "[1]"}) {
        const test::TempPack folder;
        UserDefaults(folder.Write("defaults.json", broken)).SetInt("times", 1);
        EXPECT_EQ(base::ReadFile(folder.Path() / "defaults.json.unreadable"), broken);
    }
}

class ServiceLog : public testing::Test {
protected:
    ServiceLog() {
        base::SetLogSink([this](std::string_view line) { m_lines.emplace_back(line); });
    }
    // The sink holds `this`, so it must be taken out before the fixture goes.
    ~ServiceLog() override { base::SetLogSink({}); }

    void PlayWithDriver(const char* driver, const std::string& effect) {
        // Must come before `Audio` is made, since SDL reads the variable when its audio starts.
        setenv("SDL_AUDIODRIVER", driver, 1);
        Audio audio(m_folder.Path() / "pack", Audio::Output::Device);
        audio.Poll();
        // The second poll would show up a message that is repeated.
        audio.Poll();
        audio.StopEffect(audio.PlayEffect(effect));
    }

    test::TempPack m_folder;
    std::vector<std::string> m_lines;
};

TEST_F(ServiceLog, WithoutADeviceTheGameHearsOfItOnce) {
    PlayWithDriver("none", "a.wav");
    EXPECT_THAT(m_lines, ElementsAre(HasSubstr("no audio device")));
}

TEST_F(ServiceLog, ASoundIsFoundByItsStemButNeverOutsideThePack) {
    m_folder.Write("pack/broken.wav", "noise");
    m_folder.Write("outside.wav", "noise");
    // The name asks for mp3, yet the wav with that stem is found and then named in the log, as its
    // bytes are no sound.
    PlayWithDriver("dummy", "broken.mp3");
    // This file does exist beside the pack, but is reported as absent.
    PlayWithDriver("dummy", "../outside.wav");
    EXPECT_THAT(m_lines, ElementsAre(HasSubstr("pack/broken.wav"), HasSubstr("no sound ../outside.wav")));
}

TEST_F(ServiceLog, OnlyWebLinksOpen) {
    EXPECT_FALSE(OpenLink("file:///bin/sh"));
    EXPECT_THAT(m_lines, ElementsAre(HasSubstr("not a web link")));
}

}  // namespace
}  // namespace platform
