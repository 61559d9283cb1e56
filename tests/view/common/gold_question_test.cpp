// The prices in gold that the server alone decides on: each is asked about even when the gold falls short, the
// confirm sends the request, and the server's refusal reaches the player as a toast.
#include "harness/at_home.h"
#include "message/arena.h"
#include "message/currency.h"
#include "message/drawranger.h"
#include "message/playerparam.h"
#include "message/shop.h"
#include "model/core/sync_timer.h"
#include "rules/player/player_params.h"
#include "rules/ranger/quality_color.h"
#include "view/arena/arena_main.h"
#include "view/taixue/shop_pages.h"

namespace view {
namespace {

using message::MSG_TAG;

// The code handed to Refuse in the last phase of the test. The toast expected for it is 元宝不足, so
// the code and that text have to change together.
constexpr int32_t GOLD_SHORT = 0x1902;

// One row of the parameterised test: everything that differs between the actions, so that a single
// test body serves them all.
struct Action {
    std::string m_name;
    // Leaves the player one tap away from the price, with requests held.
    std::function<void(test::AtHome&)> m_reach;
    // Passed to Tap as it stands, so it may name a button's member or a callback such as
    // OnExchange.
    std::string m_control;
    std::string m_prompt;
    // Also sets the balance, which the test pushes as one less: a price of 63 is asked about with
    // 62 in hand.
    int32_t m_price;
    // When set, the prompt must wear that quality's fill and stroke; when empty, it must have no
    // stroke at all.
    std::optional<int32_t> m_quality;
    // The requests of the action sent so far.
    std::function<size_t(const test::Game&)> m_sent;
    // The message tag under which the refusal comes back, so it must be the reply to the request
    // that m_sent counts.
    MSG_TAG m_reply;

    // GoogleTest finds this friend by argument-dependent lookup and prints the row's name in
    // failures instead of its raw bytes.
    friend void PrintTo(const Action& action, std::ostream* out) { *out << action.m_name; }
};

// Sets the tag by hand, since the same message struct also travels under its default tag, as the
// push of GOLDFREEUSED below does.
void PushLongs(test::Game& game, message::MsgPushPlayerParam::ParamMap params) {
    message::MsgPushPlayerParam push{.m_tParamMap = std::move(params)};
    push.m_nType = MSG_TAG::PLAYERPARAMLONG_PUSH;
    game.Receive(push);
}

// Holds requests only once the page has had two steps to open, so what the opening itself sends is
// not held back.
void OpenRecruitment(test::AtHome& game) {
    game.Open(NOTIFY_TAG::DRAWRANGER_MAINVIEW_OPEN);
    game.Step(2);
    game.HoldRequests();
}

// The draws share one message and differ only in m_nDrawType, so counting by type keeps a ten-draw
// from passing for a single one.
std::function<size_t(const test::Game&)> DrawsOfType(int32_t type) {
    return [type](const test::Game& game) {
        return static_cast<size_t>(
            std::ranges::count(game.Sent<message::MsgDoDrawRanger>(), type, &message::MsgDoDrawRanger::m_nDrawType));
    };
}

template <typename Request>
size_t SentOf(const test::Game& game) {
    return game.Sent<Request>().size();
}

const Action ACTIONS[] = {
    {.m_name = "ArenaCooldown",
     .m_reach =
         [](test::AtHome& game) {
             game.Tap("m_building3");
             game.WaitFor(arena::VArenaMain::NAME);
             game.Step(30);
             game.HoldRequests();
             // The cooldown has 3725 seconds left, which is 62 minutes and 5 seconds. Each minute
             // begun costs one gold, hence the price of 63. The 5 seconds are slack: the price
             // holds as long as fewer than that pass before it is worked out.
             game.Receive(
                 message::MsgAckInfoChallenge{.challengeInfo = {.m_nPlayerId = 10001,
                                                                .lastchaltime = 3,
                                                                .nextstarttime = GetServerTime() + 3725,
                                                                .challengestat = message::CHALLENGE_TYPE::COLDING}});
             game.Run("tap OnTapEnemy\nwait m_btnChallenge");
         },
     .m_control = "m_btnChallenge",
     .m_prompt = "加速竞技冷却！",
     .m_price = 63,
     .m_sent = SentOf<message::MsgDoViewSpeeded>,
     .m_reply = MSG_TAG::ARENA_VIEW_SPEEDED},
    {.m_name = "GoldDraw",
     .m_reach =
         [](test::AtHome& game) {
             OpenRecruitment(game);
             // A free draw still an hour away makes this one cost gold.
             PushLongs(game, {{rules::DRAWRANGER_PARAM_GOLDFREETIME, GetServerTime() + 3600}});
         },
     .m_control = "m_btnDraw2",
     .m_prompt = "元宝点将",
     .m_price = 20,
     .m_sent = DrawsOfType(2),
     .m_reply = MSG_TAG::DRAWRANGER_DRAW_BEGIN},
    {.m_name = "TenDraw",
     .m_reach = OpenRecruitment,
     .m_control = "m_btnDraw3",
     .m_prompt = "十连点将",
     .m_price = 140,
     .m_sent = DrawsOfType(3),
     .m_reply = MSG_TAG::DRAWRANGER_DRAW_BEGIN},
    {.m_name = "ContinueAfterAFreeGoldDraw",
     .m_reach =
         [](test::AtHome& game) {
             OpenRecruitment(game);
             // A time already past makes the first tap a free draw, which leads to the result page
             // and its continue button.
             PushLongs(game, {{rules::DRAWRANGER_PARAM_GOLDFREETIME, GetServerTime() - 1}});
             game.Tap("m_btnDraw2");
             // Requests are held, so the test must supply the draw's reply itself.
             game.Receive(message::MsgAckDrawRanger{.resultmap = {{1, 1001, 2, 0}}});
             // That was the day's last free gold draw.
             game.Receive(message::MsgPushPlayerParam{.m_tParamMap = {{rules::DRAWRANGER_PARAM_GOLDFREEUSED, 99}}});
             game.WaitFor("m_btnContinue");
         },
     .m_control = "m_btnContinue",
     .m_prompt = "进行一次点将",
     .m_price = 20,
     .m_quality = 1,
     .m_sent = DrawsOfType(2),
     .m_reply = MSG_TAG::DRAWRANGER_DRAW_BEGIN},
    {.m_name = "ExchangeForGold",
     .m_reach =
         [](test::AtHome& game) {
             // The view is added straight to the current layer, with requests held from before it
             // exists.
             game.HoldRequests();
             CurLayer().Add<taixue::VExchangeView>();
             game.Step(2);
         },
     .m_control = "OnExchange",  // the first card: the dearest
     .m_prompt = "是否购买太平要术！",
     .m_price = 600,
     .m_sent = SentOf<message::MsgDoBuyGoods>,
     .m_reply = MSG_TAG::SHOP_BUY},
};

struct GoldQuestion : test::Fixture<test::AtHome>, testing::WithParamInterface<Action> {
    GoldQuestion() : Fixture({.m_profile = test::VETERAN}) {}
};

TEST_P(GoldQuestion, OneGoldShortIsAskedSentAndRefusedByTheServer) {
    const Action& action = GetParam();
    action.m_reach(*this);
    // Comes after m_reach, so that nothing done on the way can alter the balance that the question
    // meets.
    Receive(message::MsgAckCurrencyPushInfo{.m_tCurrency = {{rules::CURRENCY_TYPE::GOLD, action.m_price - 1}}});
    // The count need not be zero here: the row that begins with a free draw has already been
    // through one of the same type. The checks below therefore compare against this figure.
    const size_t before = action.m_sent(*this);

    Tap(action.m_control);
    Step(10);
    EXPECT_EQ(TextOf("m_prompt"), action.m_prompt);
    EXPECT_EQ(TextOf("m_sum"), std::to_string(action.m_price));
    EXPECT_EQ(Named<Sprite>("m_currencySpr").GetPicture().texture, LoadPicture("view/icon/currency/2.png").texture);
    const TextStyle& style = Named<Label>("m_prompt").Style();
    if (action.m_quality) {
        const rules::QualityColor& colors = rules::GetQualityColor(*action.m_quality);
        EXPECT_EQ(style.m_fill, colors.color);
        EXPECT_EQ(style.m_stroke, colors.stroke);
    } else {
        EXPECT_EQ(style.m_strokeWidth, 0) << "the layout's plain prompt";
    }
    EXPECT_EQ(action.m_sent(*this), before) << "nothing before the confirm";

    Tap("m_btnConfirm");
    Step(5);
    EXPECT_EQ(action.m_sent(*this), before + 1);
    EXPECT_FALSE(CurScene().Find("m_prompt"));

    // Nothing else answers the held request, so this refusal is the only reply that the action
    // gets.
    Refuse(action.m_reply, GOLD_SHORT);
    Step(5);
    EXPECT_EQ(TextOf("m_ErrorTTF"), "元宝不足");
}

// GoogleTest allows only letters, digits and underscores in these names and needs them unique,
// which binds m_name in each row.
INSTANTIATE_TEST_SUITE_P(EachAction, GoldQuestion, testing::ValuesIn(ACTIONS),
                         [](const testing::TestParamInfo<Action>& info) { return info.param.m_name; });

}  // namespace
}  // namespace view
