// Start-up in its order, what stops it, and the host's calls into the running game.
#include "app/console.h"
#include "harness/game.h"
#include "message/server_time.h"
#include "model/connect/connect_manager.h"
#include "platform/service/audio.h"
#include "support/temp_pack.h"

namespace app {
namespace {

using testing::HasSubstr;

TEST(StartUp, RunsInItsOrderAndOpensTheLoginScreenOnTheFirstFrame) {
    // The expected scale is the smaller of width / 960 and height / 640: 1136x640 gives min(1.18,
    // 1) = 1, and 1024x768 gives min(1.0667, 1.2) = 1.0667, printed to 14 significant digits.
    const std::pair<std::pair<int, int>, std::string> sizes[] = {
        {{960, 640}, "1"}, {{1136, 640}, "1"}, {{1024, 768}, "1.0666666666667"}};
    for (const auto& [size, scale] : sizes) {
        // The console must stand before the game, because the lines it is asked for are printed
        // while the game is constructed.
        test::Console console;
        drive::HeadlessGame game({.m_width = size.first, .m_height = size.second});
        EXPECT_EQ(
            console.MissingInOrder({"script start", "Client version:2014.03.10.1005", "notify dispatch initialization",
                                    "ConfigManager", "ConnectManager", "0x101:", "set scene scale:"}),
            std::nullopt);
        EXPECT_THAT(console.Lines(), testing::Contains("set scene scale:" + scale)) << size.first << "x" << size.second;
        // Construction ends with no screen open; the login screen comes with the first step.
        EXPECT_EQ(game.Screen(), "");
        game.Step(1);
        EXPECT_EQ(game.Screen(), "VLoginMainView");
    }
}

TEST(StartUp, StopsWithALineThatNamesTheFileItCannotRead) {
    // An empty text leaves the file missing altogether. The other two are found but unusable: one
    // is cut off inside a tag, the other is well-formed XML that sets test_server and nothing
    // else.
    const std::pair<const char*, std::string> broken[] = {
        {"config/sound.xml", ""},
        {"config/player.xml", "<player><level"},
        {"config/config.xml", R"(<config><option key="test_server" value=""/></config>)"},
    };
    for (const auto& [file, text] : broken) {
        test::TempPack pack;
        pack.LinkDefaultPack();
        std::filesystem::remove(pack.Path() / file);
        if (!text.empty()) pack.Write(file, text);
        // The game is built inside the lambda so that its exception reaches the matcher, which
        // looks for the file's path within the pack anywhere in the message.
        EXPECT_THAT([&] { drive::HeadlessGame({.m_content = pack.Path()}); },
                    testing::ThrowsMessage<std::exception>(HasSubstr(file)));
    }
}

TEST(StartUp, TheLaterOfTwoOptionsHoldsAndTheMusicGoesByTheScreensClassName) {
    test::TempPack pack;
    pack.LinkDefaultPack();
    for (const char* file : {"config/config.xml", "config/sound.xml"}) std::filesystem::remove(pack.Path() / file);
    pack.Write("config/config.xml", R"(<config><option key="language" value="none"/>
        <row key="language" value="zh_cn"/><option key="test_server" value=""/></config>)");
    // VsetupMain has two rows, of which the later must win. VBackpackmain stands only in a tune
    // element, which must not count as a music row.
    pack.Write("config/sound.xml", R"(<sound><bgm tag="VLoginMainView" music="music/login.wav"/>
        <bgm tag="VMainMenu" music="music/town.wav"/><bgm tag="VsetupMain" music="music/login.wav"/>
        <bgm tag="VsetupMain" music="music/campaign.wav"/><tune tag="VBackpackmain" music="music/login.wav"/></sound>)");
    test::Game game({.m_content = pack.Path(), .m_profile = test::VETERAN});
    const auto music = [] { return model::GetAudio().Music(); };

    game.Step(1);
    EXPECT_EQ(music(), "music/login.wav");
    game.Login();
    game.GoHome();
    EXPECT_EQ(music(), "music/town.wav");
    game.Open(common::NOTIFY_TAG::BACKPACK_OPEN);
    game.WaitFor("VBackpackmain");
    EXPECT_EQ(music(), "music/town.wav") << "a screen without a row leaves the music playing";
    game.Open(common::NOTIFY_TAG::PLAYER_MAINMENU_SETUP);
    game.WaitFor("VsetupMain");
    EXPECT_EQ(music(), "music/campaign.wav");
}

TEST(StartUp, TheHostsCallsActOnlyOnWhatIsThere) {
    test::Game game;
    game.Step(1);
    // Before login there is no connection, so the pair of calls may mark the reconnect but must
    // send no time request and leave no wait behind.
    game.Run("background \n foreground \n step 2");
    EXPECT_TRUE(model::FindModel<model::ConnectManager>().m_bReconnect) << "marked before any connection";
    EXPECT_THAT(game.Sent<message::MsgDoReqServerTime>(), testing::IsEmpty()) << "not connected: nothing to ask";
    EXPECT_FALSE(game.IsWaiting());

    game.Login();
    game.GoHome();
    game.Run("background \n foreground");
    EXPECT_EQ(game.Sent<message::MsgDoReqServerTime>().size(), 2U);
}

TEST(StartUp, AScriptErrorInAMessageHandlerShowsItsTraceAndTheGameGoesOn) {
    test::Game game;
    game.KeepScriptErrors();
    game.Login();
    game.GoHome();
    // The handler is added only after login, so that no reply received during login can set it
    // off; the background and foreground calls below bring the one that does. The percent sign and
    // the line break in its text must come through unchanged.
    model::MessageDelegate::Instance().AddMsgHandle<message::MsgAckServerTime>(
        message::MSG_TAG::ACCOUNT_SERVERTIME, [](const auto&) { base::Raise("the clock: 100% {}\n第二行", "坏了"); });

    game.Run(
        "background \n foreground \n step 2 \n expect the clock: 100% 坏了 \n expect 第二行 \n tap OnConfirm \n "
        "expect-not 坏了");
    ASSERT_EQ(game.ScriptErrors().size(), 1U);
    // Only the start is compared, up to the line break after the message, so the trace that
    // follows may vary.
    EXPECT_THAT(game.ScriptErrors()[0],
                testing::StartsWith(std::string(40, '-') + "\nSCRIPT ERROR: the clock: 100% 坏了\n第二行\n"));
    EXPECT_FALSE(game.IsWaiting()) << "the reply ended the wait before its handler failed";
    game.Open(common::NOTIFY_TAG::PLAYER_MAINMENU_SETUP);
    game.WaitFor("VsetupMain");
}

}  // namespace
}  // namespace app
