/*
 * Plays the expedition map in a whole game started with the veteran's profile. A test hands in the
 * server's messages with Receive, opens the screen, taps dots or buttons, and then checks the
 * view, the model, the texts and the requests sent. The step received decides which points are
 * passed, current or ahead, so AtStep comes before OpenMap. That step is not the point where the
 * figure stands, which may lie behind or ahead of it.
 */
#include "view/expedition/expedition_map.h"

#include "harness/at_home.h"
#include "model/expedition/expedition_manager.h"
#include "view/expedition/expedition_popups.h"
#include "view/expedition/stage_info.h"
#include "view/expedition/stage_node.h"
#include "view/mall/mall_main.h"

namespace {

using namespace message;
using namespace view;
using namespace view::expedition;
using common::NOTIFY_TAG;

// The path alternates: odd points are battles, even points chests.
struct ExpeditionMap : test::Fixture<test::AtHome> {
    ExpeditionMap() : Fixture(launch::Options{.m_profile = test::VETERAN}) {}

    ExpeditionManager& Expedition() { return FindModel<ExpeditionManager>(); }

    void AtStep(int32_t step) {
        Receive(MsgAckExpeditionInfo{.info = {.m_nId = 10001, .m_nStep = step}});
        Step(2);
    }

    // Without params the figure stands at point 1, even at step 3. The first param is the point to
    // stand at; a true second one makes the opening act there as an arrival would, showing a
    // battle's board or claiming a chest.
    VExpeditionMain& OpenMap(common::Params params = {}) {
        Open(NOTIFY_TAG::EXPEDITION_OPEN, std::move(params));
        WaitFor(VExpeditionMain::NAME);
        Step(40);
        return *CurScreen<VExpeditionMain>();
    }

    static Node& Dot(int32_t point) { return Named<Layer>("m_LayerDot").Child(point); }

    // A dot's position is relative to its parent, so the parent turns it into the world position
    // that the tap needs. The 60 frames, one second, give the figure time to arrive.
    void TapPoint(int32_t point) {
        Node& dot = Dot(point);
        Tap(dot.Parent()->ToWorld(dot.Position()));
        Step(60);
    }
};

TEST_F(ExpeditionMap, TheBoardWaitsForATapOnTheCurrentBattleAndFightsThePointItWasShownFor) {
    AtStep(3);
    VExpeditionMain& map = OpenMap();
    EXPECT_EQ(map.m_path->stand, 1);
    EXPECT_FALSE(map.m_board->isBol);

    TapPoint(3);
    ASSERT_TRUE(map.m_board->isBol);
    EXPECT_EQ(TextOf("m_proportion"), "2/12");
    EXPECT_EQ(Expedition().m_nPreChallengeId, 3);

    // Walking on leaves the board open; its button still fights the battle that it shows.
    TapPoint(5);
    EXPECT_TRUE(map.m_board->isBol);
    EXPECT_EQ(Expedition().m_nPreChallengeId, 5);
    HoldRequests();
    Tap("OnCombat");
    Step(2);
    ASSERT_EQ(Sent<MsgDoExpeditionTrig>().size(), 1u);
    // The model already holds 5, so the request has to take its point from the board.
    EXPECT_EQ(Sent<MsgDoExpeditionTrig>()[0].m_nPoint, 3);
}

// The board marks a fallen enemy and darkens it, as it darkens a position without one.
TEST_F(ExpeditionMap, TheBoardMarksTheFallenAndDarkensEmptyPositions) {
    const int32_t tmpl = 118;
    ASSERT_TRUE(FindModel<RangerManager>().GetRangerTmpl(tmpl));
    // The last value tells the two enemies apart: 300 leaves position 1 standing, 0 makes position
    // 2 fallen. Position 3 has no entry and so must come out dark but unmarked.
    const ExpeditionEnemy enemy{
        .m_sName = "颍川游侠", .m_nLevel = 8, .m_tMonsterMap = {{1, {tmpl, 1, 300}}, {2, {tmpl, 2, 0}}}};
    Receive(MsgAckExpeditionEnemy{.expeditionId = 10001, .enemy = enemy});
    AtStep(3);
    VExpeditionMain& map = OpenMap();
    TapPoint(3);
    ASSERT_TRUE(map.m_board->isBol);

    const auto shown = [](int32_t pos, std::string_view member) {
        const NodePtr holder = Named("m_nodePos").ChildByTag(pos);
        return dynamic_cast<VRangerNode&>(*holder->Children().at(0)).Member<Node>(member)->IsVisible();
    };
    EXPECT_FALSE(shown(1, "m_status") || shown(1, "m_colorlayer"));
    EXPECT_TRUE(shown(2, "m_status") && shown(2, "m_colorlayer"));
    EXPECT_FALSE(shown(3, "m_status"));
    EXPECT_TRUE(shown(3, "m_colorlayer"));
}

TEST_F(ExpeditionMap, ArrivingAtTheCurrentChestOpensItOnceAndShowsWhatItGave) {
    AtStep(4);
    // Held before the opening, because arriving at point 4 sends the claim by itself and the test
    // hands in the answer below.
    HoldRequests();
    OpenMap({Param(int64_t{4}), Param(true)});
    ASSERT_EQ(Sent<MsgDoExpeditionTrig>().size(), 1u);
    EXPECT_EQ(Sent<MsgDoExpeditionTrig>()[0].m_nPoint, 4);

    Receive(MsgAckExpeditionTrig{.list = {.type = 2, .coin = 7350, .hero = 14, .tmpl = 1001, .num = 1}});
    Step(5);
    ASSERT_TRUE(FindPopup<VRewardMain>());
    EXPECT_EQ(TextOf("m_silver"), "7350");
    EXPECT_EQ(TextOf("m_hero"), "14");
    EXPECT_EQ(Sent<MsgDoExpeditionTrig>().size(), 1u) << "the redraw after the chest claims nothing";
    Tap("m_btnOk");
    Step(2);
    EXPECT_FALSE(FindPopup<VRewardMain>());
}

TEST_F(ExpeditionMap, PassedChestsAreOpenTheCurrentShutAndThePointsAheadGrey) {
    AtStep(6);
    OpenMap();
    const auto chest = [](int32_t point, std::string_view picture) {
        return Dot(point).ChildByTag<Sprite>(201)->GetPicture() == LoadPicture(picture);
    };
    EXPECT_TRUE(chest(4, "view/expedition/rule1_open.png"));
    EXPECT_TRUE(chest(6, "view/expedition/rule1_shut.png"));
    EXPECT_TRUE(chest(10, "view/expedition/rule2_shut.png"));
    // Child 1 shows on passed points and on the current one, 6; points ahead show children 199 and
    // 200 instead.
    for (int32_t point : {1, 5, 6}) EXPECT_TRUE(Dot(point).Child(1).IsVisible()) << point;
    for (int32_t point : {7, 8, 24}) {
        EXPECT_FALSE(Dot(point).Child(1).IsVisible()) << point;
        EXPECT_TRUE(Dot(point).Child(199).IsVisible()) << point;
        EXPECT_TRUE(Dot(point).Child(200).IsVisible()) << point;
    }
    EXPECT_TRUE(Dot(5).ChildByTag<Sprite>(1)->GetPicture() == LoadPicture("view/chapter/stage_dot_h.png"));
}

TEST_F(ExpeditionMap, TheFigurePassesEveryDotOnItsWayAndAChestAheadShowsWhatItWillGive) {
    AtStep(5);
    VExpeditionMain& map = OpenMap({Param(int64_t{5})});
    map.m_path->WalkTo(10);
    Step(9);  // 0.15 s: the first leg of four
    // The target becomes the stand at once, while the model's point changes only on arrival.
    EXPECT_EQ(map.m_path->stand, 10);
    EXPECT_EQ(Expedition().m_nPreChallengeId, 5) << "not arrived yet";
    Step(30);
    EXPECT_EQ(Expedition().m_nPreChallengeId, 10);
    ASSERT_TRUE(FindPopup<VRewardMain>());
    // Step 5 has not reached the chest at 10, so the popup's sums come from the model and not from
    // a claim's answer.
    const auto [silver, hero] = Expedition().getCurrency(10);
    EXPECT_EQ(TextOf("m_silver"), base::FormatNumber(silver));
    EXPECT_EQ(TextOf("m_hero"), std::to_string(hero));
}

// A chest counts with the battle before it, as (step + 1) / 2 in whole numbers: 2 gives 1, 3 gives
// 2 and 24 gives 12.
TEST_F(ExpeditionMap, TheProgressCountsTheBattlesOfTwelve) {
    for (const auto& [step, text] :
         std::vector<std::pair<int32_t, std::string>>{{1, "1/12"}, {2, "1/12"}, {3, "2/12"}, {24, "12/12"}})
        EXPECT_EQ(ProgressText(step), text);
}

TEST_F(ExpeditionMap, AResetNeedsARunLeftAndLeavesTheFigureWhereItStands) {
    AtStep(7);
    VExpeditionMain& map = OpenMap({Param(int64_t{7})});
    // Read before the reset, which uses up one run; with none left the first tap would send
    // nothing.
    const int32_t left = Expedition().getChallengeTimes();
    ASSERT_GT(left, 0);
    Expect(fmt::format("剩余次数：{}", left));

    Tap("m_btnReset");
    WaitFor(VExpeditionMain::NAME);
    Step(30);
    EXPECT_EQ(map.m_path->stand, 7);
    EXPECT_EQ(Expedition().m_nPreChallengeId, 7) << "the arrival after the reset writes the point back";
    Expect(fmt::format("剩余次数：{}", left - 1));

    // 99 runs used today leave none, so the second tap brings the refusal and the count of
    // requests stays at one.
    Receive(MsgAckExpeditionInfo{.info = {.m_nId = 10001, .m_nStep = 1, .m_nTodayChallengeTime = 99}});
    Step(2);
    Tap("m_btnReset");
    Step(5);
    EXPECT_EQ(Sent<MsgDoExpeditionReset>().size(), 1u) << "only the first";
    Expect("剩余次数不足！");
}

TEST_F(ExpeditionMap, TheShopAndTheLineupComeBackToTheMapAndTheRulesHideTheBoard) {
    AtStep(1);
    VExpeditionMain& map = OpenMap({Param(int64_t{1}), Param(true)});
    EXPECT_TRUE(map.m_board->isBol);
    Tap("m_btnRule");
    Step(5);
    ASSERT_TRUE(FindPopup<VRaidsmain>());
    EXPECT_FALSE(map.m_board->isBol);
    Expect(Expedition().m_tExpeditionConst.m_sTitle);
    Tap("m_btnOk");
    Step(2);

    Tap("m_btnShop");
    WaitFor(mall::VMallMain::NAME);
    EXPECT_EQ(CurScreen<mall::VMallMain>()->m_curTag, 3) << "the third merchant's, of hero coins";
    Views().OpenReturnView();
    WaitFor(VExpeditionMain::NAME);

    Tap("m_btnLineup");
    WaitFor("VLineupMain");
    Step(40);
    Views().OpenReturnView();
    WaitFor(VExpeditionMain::NAME);
    Step(40);
    // Other screens have come between, so the map is looked up afresh rather than through the old
    // reference.
    EXPECT_EQ(CurScreen<VExpeditionMain>()->m_path->stand, 1);
}

}  // namespace
