/*
 * Tests the settings popup, its gift code panel and the panel that names the legion. The settings
 * tests start with the popup open at home and read the effect of a switch straight from the audio
 * engine. The naming tests create their panel in the scene themselves. Texts are typed into the
 * real edit boxes, so the limits of a box apply before the checks of its panel do.
 */
#include "harness/at_home.h"
#include "message/gift.h"
#include "model/setup/setup_manager.h"
#include "support/temp_pack.h"
#include "view/setup/create_role.h"

namespace view::setup {
namespace {

using namespace message;

struct Settings : test::Fixture<test::AtHome> {
    Settings() { Open(NOTIFY_TAG::PLAYER_MAINMENU_SETUP); }

    // Music first, then effects.
    static std::pair<double, double> Volumes() { return {GetAudio().MusicVolume(), GetAudio().EffectsVolume()}; }
};

// m_Btn1 and m_Btn3 turn music and effects off; m_Btn2 and m_Btn4 turn them on again. The volumes
// go from (1, 1) to (0, 1) to (0, 0), stay there over the restart, then return through (0, 1) to
// (1, 1).
TEST_F(Settings, EachSwitchActsAtOnceAndHoldsFromTheNextStartOn) {
    EXPECT_EQ(Volumes(), std::pair(1.0, 1.0));
    Tap("m_Btn1");
    EXPECT_EQ(Volumes(), std::pair(0.0, 1.0));
    Tap("m_Btn3");
    Restart();
    // Read before the login, so the stored switches apply from the start and not from the player's
    // data.
    EXPECT_EQ(Volumes(), std::pair(0.0, 0.0));

    Login();
    Open(NOTIFY_TAG::PLAYER_MAINMENU_SETUP);
    EXPECT_FALSE(Find("m_Btn1") || Find("m_Btn3"));
    Tap("m_Btn4");
    EXPECT_EQ(Volumes(), std::pair(0.0, 1.0));
    Tap("m_Btn2");
    EXPECT_EQ(Volumes(), std::pair(1.0, 1.0));
}

TEST_F(Settings, TheServiceButtonsAnswer) {
    Run("tap m_Btn9\nstep 10\nexpect-not 里面啥也没有");
    for (const char* button : {"m_Btn6", "m_Btn7", "m_Btn8"}) {
        Tap(button);
        // The last 130 steps let the toast go, so the next button cannot pass on the toast of the
        // one before.
        Run("step 10\nexpect 里面啥也没有，别看了\nstep 130");
    }
    Run("tap m_Btn10\nstep 10\nexpect 游客进度将会保留");
}

TEST_F(Settings, AnyGiftCodeButAnEmptyOneIsSent) {
    Run("tap m_Btn5\ntap OnSell\nstep 10\nexpect 礼品码不能为空！");
    EXPECT_FALSE(Find("m_Btn1"));
    Tap("m_editCode");
    // Spaces alone count as a code. The box cuts the 30 to 21, which is what the request carries.
    Type(std::string(30, ' '));
    Run("tap OnSell\nexpect-not 请输入礼品码\nstep 10\nexpect 礼品码无效");
    // A cancelled code is not sent, so the count below stays at one.
    Run("tap m_Btn5\ntap m_editCode\ntype TRIPOD\ntap OnCancel\nexpect-not 请输入礼品码");
    ASSERT_EQ(Sent<MsgDoGiftReceive>().size(), 1U);
    EXPECT_EQ(Sent<MsgDoGiftReceive>()[0].m_sCode, std::string(21, ' '));
}

TEST(LegionName, IsSentOnlyWithinEighteenBytesAndThePanelStays) {
    test::AtHome game;
    CurScene().Add<Popup>(-100)->Add<VCreateRole>();
    const auto& namings = game.Record(NOTIFY_TAG::VIEW_CREATING);
    // The limit is in bytes and a Chinese character takes three in UTF-8: seven make 21 and are
    // refused, six make 18 and pass. The 21 letters pass because the box itself stops at 18
    // characters. The last column counts the requests so far, not those of the row.
    for (const auto& [typed, toast, requests] : {std::tuple{"", "军团名称不能为空！", 0U},
                                                 {"一二三四五六七", "军团名称过长！", 0U},
                                                 {"一二三四五六", "设置成功！", 1U},
                                                 {"abcdefghijklmnopqrstu", "设置成功！", 2U}}) {
        // The panel stays open after each attempt, so the box still holds the previous name.
        game.Named<EditBox>("m_editName").SetText("");
        game.Tap("m_editName");
        game.Type(typed);
        game.Run("tap OnSell\nstep 10");
        game.Expect(toast);
        EXPECT_EQ(game.Sent<MsgReqSetupRole>().size(), requests) << typed;
    }
    EXPECT_EQ(FindModel<PlayerManager>().Info().m_sName, "abcdefghijklmnopqr");
    // One for each accepted name; the refused ones announce nothing.
    EXPECT_EQ(namings.size(), 2U);

    // The longest part of every group added up is the longest name that chance could build, and it
    // has to fit the request.
    size_t longestName = 0;
    for (const auto& parts : FindModel<SetupManager>().m_Tleginon)
        longestName += std::ranges::max(parts, {}, &std::string::size).size();
    EXPECT_LE(longestName, MsgReqSetupRole::MAX_NAME_BYTES);
}

TEST(LegionName, ARandomOneJoinsWhatTheFirstThreeGroupsHave) {
    test::TempPack pack;
    pack.LinkDefaultPack();
    // The second group has an entry without a name and adds nothing; the fourth has "d", which
    // must not appear. That leaves "a" or "b" followed by "c".
    pack.Write("config/legion.xml", R"(<legion>
        <leginon><leginonname name="a"/><leginonname name="b"/></leginon><leginon><leginonname/></leginon>
        <leginon><leginonname name="c"/></leginon><leginon><leginonname name="d"/></leginon></legion>)");
    test::AtHome game({.m_content = pack.Path()});
    CurScene().Add<VCreateRole>();
    std::set<std::string> names;
    for (int tap = 0; tap < 20; ++tap) {
        // Read before the tap, so the name that the panel opens with counts too. If both names are
        // equally likely, 20 draws miss one of them about once in 500,000 runs.
        names.insert(game.Named<EditBox>("m_editName").Text());
        game.Tap("OnRandom");
    }
    EXPECT_THAT(names, testing::ElementsAre("ac", "bc"));
}

}  // namespace
}  // namespace view::setup
