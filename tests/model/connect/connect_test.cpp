#include "base/log.h"
#include "harness/login_game.h"
#include "message/account.h"
#include "message/server_time.h"
#include "platform/control/node_query.h"
#include "platform/engine.h"
#include "platform/net/network.h"

namespace model {
namespace {

using message::MsgDoAccLogin;
using test::LoginGame;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr const char* LOST = "与服务器连接断开了";

// The addresses that the network layer is asked for meanwhile.
std::vector<std::string> Dialled(const std::function<void()>& action) {
    // The addresses are read from the log, so the level has to be raised for the action or the
    // lines would not reach the sink. Afterwards the sink is emptied and the level set to
    // ErrorsOnly, whatever they were before, so calls must not be nested.
    std::vector<std::string> addresses;
    base::SetLogLevel(base::LogLevel::All);
    base::SetLogSink([&](std::string_view line) {
        constexpr std::string_view PREFIX = "connecting to ";
        if (line.starts_with(PREFIX)) addresses.emplace_back(line.substr(PREFIX.size()));
    });
    action();
    base::SetLogSink({});
    base::SetLogLevel(base::LogLevel::ErrorsOnly);
    return addresses;
}

TEST(Connection, StartAsksForTheClockAndThenLogsTheGuestIn) {
    LoginGame game;
    std::vector<MSG_TAG> sent;
    auto& delegate = MessageDelegate::Instance();
    // The inner Divert runs first and returns the handler in place, which onward keeps. Each
    // message is noted and then passed on, so the login still goes through.
    delegate.Divert([&sent, onward = delegate.Divert({})](const base::NetData& payload) {
        sent.push_back(message::Decode<message::MsgBase>(payload).m_nType);
        onward(payload);
    });
    game.PressStart();

    // Later messages of the login do not matter here, only the first two and their order.
    sent.resize(2);
    EXPECT_THAT(sent, ElementsAre(MSG_TAG::ACCOUNT_SERVERTIME, MSG_TAG::ACCOUNT_LOGIN));
    EXPECT_EQ(game.Sent<MsgDoAccLogin>().at(0).m_sUserName, "游客10001");
    EXPECT_TRUE(game.IsLoggedIn());
    EXPECT_FALSE(game.IsWaiting());
}

TEST(Connection, ThePreLoginOrElseTheChosenRecordSaysWhereToConnect) {
    LoginGame game;
    game.Connection().m_tCurServerInfo = ServerInfo{1, "one", "127.0.0.2", "9"};
    const auto dialled = [&](const char* account, std::optional<std::string> address, std::optional<std::string> port) {
        return Dialled([&] { game.Connection().OnGetInfoComplete({true, "name", account, "ticket", address, port}); });
    };
    // An address given by the pre-login wins, with port 443 if it gives none. An empty address
    // still counts as given. Without an address the chosen record supplies both parts, and the
    // port 8 is ignored.
    EXPECT_THAT(dialled("7", "127.0.0.3", "8"), ElementsAre("127.0.0.3:8"));
    EXPECT_THAT(dialled("7", "127.0.0.3", {}), ElementsAre("127.0.0.3:443"));
    EXPECT_THAT(dialled("7", "", "8"), ElementsAre(":8"));
    EXPECT_THAT(dialled("7", {}, "8"), ElementsAre("127.0.0.2:9"));
    // The account must be a number throughout, so this one dials nothing.
    EXPECT_THAT(dialled("7x", {}, {}), IsEmpty());
    game.Connection().m_tCurServerInfo.reset();
    EXPECT_THAT(dialled("7", {}, {}), IsEmpty());
}

TEST(Connection, AfterARefusalItIsReusedOnlyForTheSameServer) {
    LoginGame game;
    // An unreadable save makes the server refuse the login after the connection is made, which
    // leaves an open connection without a player.
    game.m_data.Write("server/players/10001.json", "broken");
    const auto& connections = game.Record(NOTIFY_TAG::CONNECT_SUCCESS);
    game.PressStart();
    game.Expect("存档无法读取");

    game.PressStart();
    EXPECT_THAT(connections, SizeIs(1));
    game.ChooseServer(3);
    game.PressStart();
    // Three logins were sent but only two connections made: the second press reused the first
    // connection, and changing the server required a new one.
    EXPECT_THAT(connections, SizeIs(2));
    EXPECT_THAT(game.Sent<MsgDoAccLogin>(), SizeIs(3));
    EXPECT_FALSE(game.IsWaiting());
}

TEST(Connection, AsksBeforeEachAttemptToReconnect) {
    LoginGame game;
    game.PressStart();
    game.GetStandIn().Stop();
    game.Step(2);
    game.Expect(LOST);
    // The question offers no way to cancel.
    EXPECT_FALSE(game.Find("m_btnCancel"));

    game.Tap("m_btnReconnect");
    // The server is still down, so the attempt fails. The question goes away while it runs and
    // comes back afterwards, without a second attempt in between.
    game.Step(50);
    game.ExpectNot(LOST);
    game.Wait("m_btnReconnect");

    game.GetStandIn().Start();
    game.Tap("m_btnReconnect");
    game.Step(10);
    EXPECT_TRUE(game.IsLoggedIn());
    game.ExpectNot(LOST);
}

// The questions whether to reconnect that are on show.
size_t Questions() {
    return platform::FindInView(platform::Engine::Current().Scene(), "m_btnReconnect").size();
}

TEST(Connection, ALostConnectionIsAskedAboutOnceAndNotOnceItIsBack) {
    LoginGame game;
    game.PressStart();
    game.Cut();
    game.Step(2);
    ASSERT_EQ(Questions(), 1U);
    // Each send on the lost connection reports the loss again.
    for (int send = 0; send < 3; ++send) {
        SendOneWay(message::MsgDoReqServerTime{});
        game.Step(2);
    }
    EXPECT_EQ(Questions(), 1U);

    // Back before the player answered: after a minimise the next report of the loss reconnects by itself.
    game.Run("background\nforeground");
    SendOneWay(message::MsgDoReqServerTime{});
    game.Step(60);
    EXPECT_TRUE(game.IsLoggedIn());
    // The question that was still open has to be withdrawn, as there is nothing left to decide.
    EXPECT_EQ(Questions(), 0U);
    game.ExpectNot(LOST);
}

TEST(Connection, AfterAMinimiseItRetriesSilentlyOnceASecond) {
    LoginGame game;
    game.PressStart();
    game.Run("background\nforeground\nstep 3");
    // The first request belongs to the start and the second to the return from the background,
    // where the clock is asked for again.
    EXPECT_THAT(game.Sent<message::MsgDoReqServerTime>(), SizeIs(2));

    game.GetStandIn().Stop();
    // 180 frames at one attempt per 60 give three dials.
    EXPECT_THAT(Dialled([&] { game.Step(3 * 60); }), SizeIs(3));
    game.Run("background\nforeground\nstep 1");
    EXPECT_FALSE(game.IsWaiting());

    game.GetStandIn().Start();
    // 70 frames cover a full retry interval of 60 with some to spare for the login itself.
    game.Step(70);
    EXPECT_TRUE(game.IsLoggedIn());
    game.ExpectNot(LOST);
}

TEST(Connection, WithoutTheCentreTheFirstLoginFailsAndCanBeRepeated) {
    test::Game game;
    game.GetStandIn().Stop();
    game.Step(10);
    game.Expect("login failed");

    game.GetStandIn().Start();
    game.Tap("OnStart");
    game.Wait("OnChangeServer");
    game.Step(2);
    // This time the list of servers has been loaded, so the failure is that of the game server,
    // with its own message. The waiting screen must be gone so that the player can try again.
    game.GetStandIn().Stop();
    game.Tap("OnStart");
    game.Step(3);
    game.Expect("无法连接服务器");
    EXPECT_FALSE(game.IsWaiting());
}

TEST(Connection, TheTestScreenGoesStraightToTheTestServer) {
    LoginGame game;
    game.m_pack.Write("config/config.xml", R"(<config><option key="language" value="zh_cn"/>
        <option key="test_server" value="127.0.0.9"/><option key="test_password" value="secret"/></config>)");
    // The configuration written above takes effect with the restart.
    game.Restart();
    game.WaitAtStart();
    Ui().StartWaiting();
    OpenTestLogin();
    game.WaitFor("VLogin");
    game.ExpectNot("secret");
    game.Connection().StartLogin();  // must not touch this screen

    game.Run("tap goCallBack\nexpect 请输入数字账号\ntap m_account\ntype 42\ntap m_password\ntype !");
    // A chosen server is required even though the address comes from the configuration: without
    // one nothing is dialled, and with it the test address is, at port 443.
    const auto chosen = std::exchange(game.Connection().m_tCurServerInfo, std::nullopt);
    EXPECT_THAT(Dialled([&] { game.Tap("goCallBack"); }), IsEmpty());
    game.Connection().m_tCurServerInfo = chosen;
    EXPECT_THAT(Dialled([&] { game.Tap("goCallBack"); }), ElementsAre("127.0.0.9:443"));

    std::vector<base::NetData> sent;
    MessageDelegate::Instance().Divert([&](const base::NetData& payload) { sent.push_back(payload); });
    // The connection is announced by hand. Message 0 is the request for the clock, so the login is
    // message 1. Its password is the configured one with the typed character added, and it carries
    // no user name.
    game.Receive(message::MsgBase{MSG_TAG::NEWCONNECT});
    const auto login = message::Decode<MsgDoAccLogin>(sent.at(1));
    EXPECT_EQ(std::tie(login.m_nAccountID, login.m_sPassword, login.m_sUserName), std::tuple(42, "secret!", ""));
}

TEST(Connection, WithoutATestServerTheTestScreenSaysSoAndDialsNothing) {
    LoginGame game;
    OpenTestLogin();
    game.WaitFor("VLogin");
    // A valid account is typed so that the missing address is the only reason left not to dial.
    EXPECT_THAT(Dialled([&] { game.Run("tap m_account\ntype 42\ntap goCallBack"); }), IsEmpty());
    game.Expect("未设置测试服务器地址");
}

TEST(ServerList, AnythingButTheDescribedJsonIsNoList) {
    // The port may be a number or a numeric string, and it is written back as a number. The other
    // fields are strict, and one bad entry rejects the whole list: too few elements, an id given
    // as text or a null name.
    const auto servers = ParseServerList(R"({"x": 1, "items": [[1, "a", "h", 80, 0], [2, "b", "h", "81", 3]]})");
    EXPECT_EQ(servers.value().at(1).ToJson(), R"([2,"b","h",81,3])");
    for (const char* text : {"", "<html>", "[]", R"({"items": {}})", R"({"items": [[1, "a", "h", 80]]})",
                             R"({"items": [["1", "a", "h", 80, 0]]})", R"({"items": [[1, null, "h", 80, 0]]})"}) {
        EXPECT_FALSE(ParseServerList(text)) << text;
    }
}

}  // namespace
}  // namespace model
