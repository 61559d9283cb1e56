/*
 * Follows player data from server message to model: level, login, legion name, parameters and
 * currencies. The fixture is itself the game, so the tests call Receive, Step or Record directly.
 * Most cases pair accepted input with refused, repeated or empty input and compare how often a
 * notification was raised.
 */
#include "model/player/player_manager.h"

#include "harness/game.h"
#include "model/currency/currency_manager.h"
#include "model/player/player_param_manager.h"

namespace model {
namespace {

using namespace message;

struct PlayerModel : test::Fixture<test::Game> {
    PlayerManager& m_player = FindModel<PlayerManager>();

    void PushLevel(int32_t level) { Receive(MsgAckPlayerBriefInfo{.m_BriefInfo = {.m_nLevel = level}}); }
};

// The first 7 only sets the starting level. The repeat and the refusal leave the flag down, the
// fall to 6 raises it, and a further 6 does not clear it.
TEST_F(PlayerModel, AnyChangeOfLevelAfterTheFirstPushRaisesTheFlag) {
    PushLevel(7);
    PushLevel(7);
    Refuse(MSG_TAG::PLAYER_BRIEFINFO, 0x103);
    EXPECT_EQ(std::pair(m_player.Level(), m_player.m_bLevelUp), std::pair(7, false));
    PushLevel(6);
    PushLevel(6);
    EXPECT_TRUE(m_player.m_bLevelUp);
}

TEST_F(PlayerModel, OnlyASuccessfulLoginFromALoginScreenOpensTheMainMenu) {
    Step(2);
    HoldRequests();
    Refuse(MSG_TAG::PLAYER_LOGIN, 0x301);
    EXPECT_EQ(Screen(), "VLoginMainView");

    Open(NOTIFY_TAG::ACCOUNT_VLOGIN_OPEN);
    const auto& openings = Record(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    Receive(MsgAckPlayerLogin{});
    EXPECT_EQ(Screen(), "VMainMenu");
    // By now the main menu is on screen, so a second success must neither open it again nor send
    // another request.
    Receive(MsgAckPlayerLogin{});
    EXPECT_EQ(openings.size(), 1U);
    EXPECT_EQ(Sent<MsgDoShowMainMenu>().size(), 1U);
    EXPECT_FALSE(IsWaiting());
}

TEST_F(PlayerModel, OnlyAnAcceptedLegionNameIsAnnounced) {
    Login();
    GoHome();
    const auto& announcements = Record(NOTIFY_TAG::VIEW_CREATING);
    // The empty name is refused and the second accepted, so one announcement is expected from two
    // requests.
    for (const char* name : {"", "虎豹骑"}) SendMsg(MsgReqSetupRole{.m_sName = name});
    Step(10);
    EXPECT_EQ(announcements.size(), 1U);
    Run("expect 这个军团名称不能使用\nexpect 设置成功！\nexpect 虎豹骑");
}

TEST_F(PlayerModel, TheTwoKindsOfParameterAreKeptApartAndMerged) {
    const auto& updates = Record(NOTIFY_TAG::PLAYERPARAM_UPDATE);
    const auto& draws = Record(NOTIFY_TAG::PLAYERPARAM_DRAWR);
    // 2^40 does not fit in 32 bits; the type set on the next line sends it to the long parameters.
    MsgPushPlayerParam wide{.m_tParamMap = {{3, int64_t{1} << 40}}};
    wide.m_nType = MSG_TAG::PLAYERPARAMLONG_PUSH;
    // Id 2 goes from 6 to 7 while id 1 keeps its 5, so a push merges into what is there. The empty
    // one still asks for a redraw, giving four.
    for (const MsgPushPlayerParam& push : {{.m_tParamMap = {{1, 5}, {2, 6}}}, {.m_tParamMap = {{2, 7}}}, wide, {}}) {
        Receive(push);
    }
    const auto& params = FindModel<PlayerParamManager>();
    // Id 3 exists just as a long parameter; here it reads 0, like an id that was never sent.
    EXPECT_EQ(std::tuple(params.GetParam(1), params.GetParam(2), params.GetParam(3)), std::tuple(5, 7, 0));
    EXPECT_EQ(params.GetParamLong(1), 0);
    EXPECT_EQ(params.GetParamLong(3), int64_t{1} << 40);
    EXPECT_EQ(draws.size(), 4U);
    EXPECT_EQ(*updates.at(2).Record<PlayerParamManager::ParamMap>(2), wide.m_tParamMap);
}

TEST_F(PlayerModel, ACurrencyPushNamesWhatItCarriesAndARefusedOneIsSilent) {
    using enum CURRENCY_TYPE;
    Login();
    GoHome();
    const auto& updates = Record(NOTIFY_TAG::CURRENCY_UPDATE);
    Refuse(MSG_TAG::CURRENCY_PUSHINFO, 0x103);
    // Neither the refusal nor this empty push is announced; the single update belongs to the next
    // one.
    Receive(MsgAckCurrencyPushInfo{});
    Receive(MsgAckCurrencyPushInfo{.m_tCurrency = {{GOLD, 300}, {CURRENCY_TYPE(99), 1}}});
    Step(10);
    ExpectNot("开小差");
    ASSERT_EQ(updates.size(), 1U);
    EXPECT_THAT(*updates[0].Record<CurrencyManager::ChangeList>(1), testing::ElementsAre(GOLD, CURRENCY_TYPE(99)));

    const auto& currencies = FindModel<CurrencyManager>();
    EXPECT_EQ(currencies.GetCurrencyText(COIN), "5000");
    // With no amount stored, the plain text says so, while the bar shows 0.
    EXPECT_EQ(currencies.GetCurrencyText(HERO), "unknown");
    EXPECT_EQ(currencies.GetBarText(HERO), "0");
    const CurrencyInfo unknown = currencies.GetCurrencyInfo(CURRENCY_TYPE(99));
    EXPECT_FALSE(unknown.m_name || unknown.m_icon);
}

}  // namespace
}  // namespace model
