/*
 * Plays the login scene as a player would, tapping named controls, typing and restarting, then
 * checks both the screen and what is kept between runs. Entrant is the main probe: it reads the
 * identity out of the login message behind the start button. Choices and tokens live in
 * GetDefaults(), so a test changes a key there, starts the login again and looks at who enters or
 * which server is offered.
 */
#include "harness/login_game.h"
#include "message/account.h"
#include "view/core/view.h"

namespace view {
namespace {

using test::LoginGame;
using testing::HasSubstr;
using testing::Not;

// Typing adds to what the field holds and clears nothing: "s3c" followed by "ret" gives "s3cret".
// Old text has to be erased first.
void Fill(LoginGame& game, const std::string& member, const std::string& text) {
    game.Tap(member);
    game.Type(text);
}

void OpenLoginPanel(LoginGame& game) {
    game.Tap("OnSwitchAccount");
    game.Wait("OnLogin");
}

// Whom the start button logs in.
std::string Entrant(LoginGame& game) {
    // Stays empty if no login message comes before the restart. Each call is one whole run, so a
    // second call shows whom the next run resumes.
    std::string entrant;
    game.WaitAtStart();
    MessageDelegate::Instance().Divert([&](const base::NetData& payload) {
        if (message::Decode<message::MsgBase>(payload).m_nType != MSG_TAG::ACCOUNT_LOGIN) return;
        const auto login = message::Decode<message::MsgDoAccLogin>(payload);
        entrant = fmt::format("{} {}", login.m_nAccountID, login.m_sUserName);
    });
    game.PressStart();
    game.Restart();
    game.WaitAtStart();
    return entrant;
}

TEST(LoginScreen, PanelsWaitForTheLogoOnlyWhenItShows) {
    LoginGame game;
    // Three steps after the tap the prompt must still be missing, because the panel waits for the
    // logo. Between the two panels further down no such wait is needed.
    game.Run("expect 桃园结义\nexpect 1.0.0.3674\ntap OnSwitchAccount\nstep 3\nexpect-not 请输入用户名");
    game.Wait("OnLogin");
    EXPECT_FALSE(game.Find("OnStart"));
    game.Run("tap OnRegister\nexpect 请再输入密码\ntap OnReturn\nexpect-not 请再输入密码\ntap OnBack\nstep 3");
    EXPECT_TRUE(game.Find("OnStart"));
    EXPECT_FALSE(game.Find("OnLogin") || game.Find("OnBack"));
}

TEST(LoginScreen, RegisteringChecksTheFormAndKeepsTheGuestsProgress) {
    LoginGame game;
    OpenLoginPanel(game);
    // The first tap opens the form, the second submits it. Checking stops at the first fault, so
    // the password is not mentioned yet.
    game.Run("tap OnRegister\ntap OnRegister\nexpect 用户名不能为空\nexpect-not 密码不能为空");
    Fill(game, "m_nodeAccount", "   ");
    game.Run("tap OnRegister\nstep 10\nexpect 用户名不能为空\nexpect-not 密码不能为空");  // spaces are no name either
    game.Tap("m_nodeAccount");
    for (int i = 0; i < 3; ++i) game.Press(platform::Key::Backspace);
    // Nineteen letters go in; the login below carries the first sixteen, up to p.
    Fill(game, "m_nodeAccount", "abcdefghijklmnopqrs");
    game.Run("tap OnRegister\nexpect 密码不能为空");

    const NodePtr mismatch = CurScene().Find("m_labelPwdErr");
    Fill(game, "m_nodePwd", "s3cret");
    Fill(game, "m_nodeRepPwd", "s3c");
    EXPECT_FALSE(mismatch->IsVisible());
    game.Tap("OnRegister");
    EXPECT_TRUE(mismatch->IsVisible());
    EXPECT_EQ(std::ranges::count(game.Texts(), "两次输入密码不一致"), 2) << "the mark and the toast";

    Fill(game, "m_nodeRepPwd", "ret");
    game.Tap("OnRegister");
    EXPECT_FALSE(mismatch->IsVisible());
    // 10001 is also the id of a fresh game's first guest, so registering named that account
    // instead of opening another.
    EXPECT_EQ(Entrant(game), "10001 abcdefghijklmnop");
    EXPECT_EQ(Entrant(game), "10001 abcdefghijklmnop") << "the next run resumes the account";
    EXPECT_THAT(*base::ReadFile(game.m_data.Path() / "defaults.json"), Not(HasSubstr("s3cret")));
}

TEST(LoginScreen, AGuestIsKeptAcrossRunsAndReplacedOnlyWhenTheCentreForgetsIt) {
    LoginGame game;
    EXPECT_EQ(Entrant(game), "10001 游客10001");
    EXPECT_EQ(Entrant(game), "10001 游客10001");
    GetDefaults().SetString("platform_guest_token", "unknown");
    game.Restart();
    EXPECT_EQ(Entrant(game), "10002 游客10002");

    // A lost account token asks for a new login instead of replacing anyone: going back enters as
    // the guest kept before, still 10002.
    GetDefaults().SetString("platform_account_token", "unknown");
    game.Restart();
    game.Run("wait OnLogin\nexpect 登录已失效\ntap OnBack");
    EXPECT_EQ(Entrant(game), "10002 游客10002");
}

TEST(LoginScreen, TheChosenServerIsCheckedAgainstAFreshList) {
    LoginGame game;
    game.ChooseServer(2);
    game.ChooseServer(3);
    const auto showAgain = [&] {
        game.Connection().PlatformLogin();
        game.Step(4);
    };

    // Server 3 is still listed, so its new name is shown, while the saved choice keeps the old
    // one.
    game.ListServers(R"(<server id="3" name="改名" state="2"/>)");
    showAgain();
    game.Expect("改名");
    EXPECT_THAT(GetDefaults().GetString("game_server_info"), HasSubstr("草船借箭"));

    // Neither saved server is listed now, so the current choice and both saved ones are dropped.
    game.ListServers(R"(<server id="9" name="新服" state="2"/>)");
    showAgain();
    game.ExpectNot("草船借箭");
    EXPECT_FALSE(game.Find("OnChangeServer") || game.Connection().m_tCurServerInfo);
    EXPECT_EQ(GetDefaults().GetString("game_server_info") + GetDefaults().GetString("game_server_infot_two"), "");
    game.Run("tap OnStart\nwait OnChangeServer\nexpect 新服");
}

}  // namespace
}  // namespace view
