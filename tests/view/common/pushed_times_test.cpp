// Every countdown against the server's clock, given times far beyond any real one as a hostile server may send them:
// each shows a figure, and under the sanitizers none of their arithmetic overflows.
#include <limits>

#include "harness/at_home.h"
#include "message/arena.h"
#include "message/drawranger.h"
#include "message/playerparam.h"
#include "message/server_time.h"
#include "model/activity/activity_manager.h"
#include "model/activity/first_served_manager.h"
#include "model/core/sync_timer.h"
#include "model/item/treasure_manager.h"
#include "model/player/player_param_manager.h"
#include "rules/player/player_params.h"
#include "view/arena/handle_node.h"

namespace view {
namespace {

constexpr int64_t FAR = int64_t{1} << 53;
constexpr int64_t LOWEST = std::numeric_limits<int64_t>::min();
constexpr int64_t HIGHEST = std::numeric_limits<int64_t>::max();
constexpr int32_t CREATION_TIME = MakeParamTag(MGR_TAG::MAIL, 0);

struct Extreme {
    int64_t m_server;  // the server's time that it sends
    int64_t m_pushed;  // every time that it pushes after that
    bool IsPast() const { return m_pushed < m_server; }
};

constexpr Extreme EXTREMES[] = {
    {FAR, LOWEST + 1},
    {HIGHEST, LOWEST},
    {LOWEST, HIGHEST},
    {-FAR, HIGHEST - 1},
};

struct PushedTimes : test::Fixture<test::AtHome> {
    PushedTimes() : Fixture(launch::Options{.m_profile = test::VETERAN}) {}

    void Push(const Extreme& extreme) {
        message::MsgPushPlayerParam push{.m_tParamMap = {{rules::NEXT_ENERGY_TIME, extreme.m_pushed},
                                                         {rules::DRAWRANGER_PARAM_RUNEFREETIME, extreme.m_pushed},
                                                         {rules::DRAWRANGER_PARAM_GOLDFREETIME, extreme.m_pushed},
                                                         {rules::TREASURE_RECAST_TIME, extreme.m_pushed},
                                                         {CREATION_TIME, extreme.m_pushed}}};
        push.m_nType = MSG_TAG::PLAYERPARAMLONG_PUSH;
        Receive(push);
        Receive(message::MsgAckInfoChallenge{.challengeInfo = {.challengefield = 1,
                                                               .m_nPlayerId = 10001,
                                                               .lastchaltime = 3,
                                                               .nextstarttime = extreme.m_pushed,
                                                               .rank = 16}});
        Step(2);
    }

    // What a countdown shows once the time is up, else a figure of hours, minutes and seconds.
    static void ExpectShows(std::string_view label, const Extreme& extreme) {
        const std::string text = TextOf(label);
        if (extreme.IsPast()) {
            EXPECT_EQ(text, "") << label;
        } else {
            EXPECT_THAT(text, testing::MatchesRegex("[0-9]+:[0-9][0-9]:[0-9][0-9]")) << label;
        }
    }

    static int64_t Treasure() { return FindModel<TreasureManager>().GetTreasureList().front()->m_nID; }
};

TEST_F(PushedTimes, EveryCountdownShowsAFigureWhateverTheServerSent) {
    for (const Extreme& extreme : EXTREMES) {
        SCOPED_TRACE(testing::Message() << extreme.m_server << " then " << extreme.m_pushed);
        Receive(message::MsgAckServerTime{.m_nServerTime = extreme.m_server});
        Reopen();
        Push(extreme);  // the town's wait for energy

        Open(NOTIFY_TAG::DRAWRANGER_MAINVIEW_OPEN);
        Push(extreme);
        Receive(message::MsgAckDrawRanger{});  // a draw's reply starts the page's countdowns again
        Step(2);
        ExpectShows("m_countdowTTF", extreme);

        Open(NOTIFY_TAG::VRECASTINGMAIN_OPEN, {Treasure()});
        Push(extreme);
        ExpectShows("m_labelTime", extreme);

        Open(NOTIFY_TAG::ARENA_MAINVIEW_OPEN);
        Receive(message::MsgAckInfoEnemy{.enemyInfoMap = {{2, {.pos = 2, .id = 7, .name = "对手", .level = 30}}}});
        Push(extreme);
        EXPECT_EQ(Named("m_countNode").IsVisible(), !extreme.IsPast());
        arena::VArenaHandleNode::Open(2);
        Step(2);
        HoldRequests();  // a challenge sent goes no further
        Run("tap m_btnChallenge\nstep 5");
        if (extreme.IsPast()) {
            Refuse(MSG_TAG::ARENA_CHALLENGE_TARGET, 0x2503);
            Step(200);  // the toast goes
        } else {
            Run("expect 加速竞技冷却\ntap m_btnCancel\nstep 5");  // priced in minutes begun
        }
        PassRequests();

        Open(NOTIFY_TAG::ACTIVITY_MAINVIEW_OPEN, {3});  // the first-come cards
        Push(extreme);
        ASSERT_EQ(FindModel<PlayerParamManager>().GetParamLong(CREATION_TIME), extreme.m_pushed);
        const FirstServedManager& firstCome = FindModel<ActivityManager>().FirstServed();
        for (const auto& [id, part] : firstCome.m_tFirstServedTmpl.partmap)
            EXPECT_EQ(firstCome.RemainingTime(part) > 0, !extreme.IsPast()) << id;
        Open(NOTIFY_TAG::ACTIVITY_MAINVIEW_OPEN, {3});
        Step(2);
    }
}

}  // namespace
}  // namespace view
