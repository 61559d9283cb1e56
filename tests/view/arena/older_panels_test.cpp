/*
 * Checks the panels of the earlier arena, which take an OlderArenaState from outside and read the
 * rest, such as opponents, cooldown and lineups, from the current models. A test fills a state,
 * pushes server data where the panel needs it, and lays the panel on the current layer. It then
 * reads members through the returned panel, because panels laid earlier in the same test stay in
 * the scene and hold controls of the same names.
 */
#include "view/arena/older_panels.h"

#include "harness/at_home.h"
#include "model/arena/arena_manager.h"
#include "model/core/sync_timer.h"
#include "model/lineup/lineup_manager.h"
#include "view/common/small_icon.h"

namespace {

using namespace message;
using namespace view;
using namespace view::arena::older;

// Nothing opens the earlier arena's panels: each test lays one on the main screen with a state of its own.
struct OlderPanels : test::Fixture<test::AtHome> {
    OlderPanels() : Fixture(launch::Options{.m_profile = test::VETERAN}) {}

    // Two ranks with the player on the first. Rank 2 asks for 800 fame where the player has 500,
    // and gives four rewards where the panel has room for three. A new state is made at each call,
    // so a test can alter one without touching another.
    static std::shared_ptr<OlderArenaState> Officers() {
        auto state = std::make_shared<OlderArenaState>();
        state->officerlevel = 1;
        state->fame = 500;
        state->m_tOfficerMap[1] = {.name = "伍长", .quality = 1, .effectdesc = {"攻击+1%"}, .itemlist = {{1001, 2}}};
        state->m_tOfficerMap[2] = {.name = "校尉",
                                   .quality = 3,
                                   .effectdesc = {"攻击+2%", "防御+1%"},
                                   .itemlist = {{1001, 3}, {1101, 1}, {1201, 1}, {1301, 1}},
                                   .needfame = 800,
                                   .needcoin = 35000};
        return state;
    }

    // Adds the panel to the layer and lets it settle for five frames. The returned reference
    // relies on the layer to hold the panel, so it must not be used once the panel is removed.
    template <typename Panel>
    Panel& Lay(std::shared_ptr<const OlderArenaState> state) {
        const auto panel = CurLayer().Add<Panel>(std::move(state));
        panel->SetPosition({10, 10});
        Step(5);
        return *panel;
    }

    // Looks at direct children alone and ignores those of other types, so decoration inside the
    // holder does not count as a reward.
    static int Icons(const Node& holder) {
        int icons = 0;
        for (const NodePtr& child : holder.Children()) icons += dynamic_cast<VSmallIcon*>(child.get()) != nullptr;
        return icons;
    }
};

TEST_F(OlderPanels, PricesAndRewardIconsAreLaidOutByTheirRules) {
    // Up to 10000 the amount stays in digits. Above that it is rounded to whole units: 35000 is
    // 3.5万 and becomes 4万, 150000000 is 1.5亿 and becomes 2亿.
    for (const auto& [amount, text] : std::vector<std::pair<int64_t, std::string>>{
             {9999, "9999"}, {10000, "10000"}, {35000, "4万"}, {150000000, "2亿"}})
        EXPECT_EQ(SilverPriceText(amount), text) << amount;
    // Icons stand 121 apart and are centred on 142: three lie at 21, 142 and 263, and a single one
    // at 142.
    EXPECT_EQ(RewardIconX(1, 3), 21);
    EXPECT_EQ(RewardIconX(2, 3), 142);
    EXPECT_EQ(RewardIconX(3, 3), 263);
    EXPECT_EQ(RewardIconX(1, 1), 142);
}

TEST_F(OlderPanels, TheOfficerRankShowsTheNextRankItsCostAndAtMostThreeRewards) {
    auto state = Officers();
    VArenaOfficer& panel = Lay<VArenaOfficer>(state);
    EXPECT_EQ(panel.Member<Label>("m_curOfficial")->Text(), "伍长");
    EXPECT_EQ(panel.Member<Label>("m_nextOfficial")->Text(), "校尉");
    // The 35000 coins of the next rank, rounded as in the price test.
    EXPECT_EQ(panel.Member<Label>("m_officialPrice")->Text(), "4万");
    EXPECT_EQ(Icons(*panel.Member<Node>("m_nextRewardIcon")), 3) << "a fourth reward is not shown";
    EXPECT_EQ(Icons(*panel.Member<Node>("m_curRewardIcon")), 1);
    EXPECT_FALSE(panel.Member<MenuItem>("m_btnUpOfficial")->IsEnabled()) << "500 fame of the 800";
    EXPECT_TRUE(panel.Member<MenuItem>("m_btnReward")->IsEnabled());
    EXPECT_FALSE(panel.Member<Node>("m_nothing")->IsVisible());

    auto top = Officers();
    // The state has no entry for a third rank, so the next-rank part gives way to the notice and
    // the button has nothing to offer.
    top->officerlevel = 2;
    VArenaOfficer& highest = Lay<VArenaOfficer>(top);
    EXPECT_TRUE(highest.Member<Node>("m_nothing")->IsVisible());
    EXPECT_FALSE(highest.Member<Node>("m_nextNode")->IsVisible());
    EXPECT_FALSE(highest.Member<MenuItem>("m_btnUpOfficial")->IsEnabled()) << "no rank to rise to";
}

TEST_F(OlderPanels, TheChallengePanelShowsItsOpponentsOnlyDuringARunAndItsCooldownWithoutHours) {
    auto& arena = FindModel<ArenaManager>();
    // A copy of the loaded record in which just the start time changes, so the field and the
    // challenges left stay valid.
    ChallengeInfo info = *arena.m_challengeInfo;
    info.nextstarttime = GetServerTime() + 3725;
    Receive(MsgAckInfoChallenge{.challengeInfo = info});
    const EnemyInfo rival{
        .pos = 1, .id = 20002, .name = "曹仁", .headid = 3, .fightpower = 9000, .rank = 3, .level = 30};
    // Slot 1 gets a real opponent and slot 2 one of id 0, which the running panel must show as
    // empty.
    Receive(MsgAckInfoEnemy{.enemyInfoMap = {{1, rival}, {2, {.pos = 2, .id = 0}}}});
    Step(2);
    // The model must hold the rival before the first panel is laid; otherwise its empty cards
    // would say nothing about the run.
    ASSERT_TRUE(arena.GetEnemy(1));

    auto state = std::make_shared<OlderArenaState>();
    state->m_tEnemyMap[1] = 30;
    VArenaChallenge& resting = Lay<VArenaChallenge>(state);
    // 3725 seconds without the hour, as on the current arena's board.
    EXPECT_EQ(resting.Member<Label>("m_leftTime")->Text(), "02:05");
    EXPECT_TRUE(resting.Member<Node>("m_lineupMenu")->IsVisible());
    int empty = 0;
    resting.Visit([&](Node& node) {
        if (auto* card = dynamic_cast<VArenaEnemyNode*>(&node))
            empty += card->Member<Node>("m_nothingNode")->IsVisible();
    });
    // The cards are empty even though the model has an opponent in slot 1: it is the state's flag
    // that decides.
    EXPECT_EQ(empty, VArenaChallenge::CARDS) << "no run under way";

    // A separate copy, since the resting panel shares the first state and would otherwise have its
    // flag changed underneath it.
    auto running = std::make_shared<OlderArenaState>(*state);
    running->challengeing = true;
    VArenaChallenge& panel = Lay<VArenaChallenge>(running);
    EXPECT_TRUE(panel.Member<Node>("m_endMenu")->IsVisible());
    EXPECT_FALSE(panel.Member<Node>("m_lineupMenu")->IsVisible());
    // Fetches a card by its slot below this panel, so the resting panel's cards are not picked up.
    const auto card = [&](int index) { return panel.Member<Node>("m_enemyNode")->ChildByTag<VArenaEnemyNode>(index); };
    EXPECT_TRUE(card(1)->Member<Node>("m_infoNode")->IsVisible());
    EXPECT_EQ(card(1)->Member<Label>("m_getFame")->Text(), "+30");
    EXPECT_TRUE(card(2)->Member<Node>("m_nothingNode")->IsVisible()) << "an opponent of id 0";

    HoldRequests();
    Tap("m_btnFight");
    Step(2);
    ASSERT_EQ(Sent<MsgDoChallengeTarget>().size(), 1u);
    EXPECT_EQ(Sent<MsgDoChallengeTarget>()[0].m_nSlot, 1);
    EXPECT_EQ(Views().GetReturnView()->openType, common::NOTIFY_TAG::ARENA_MAINVIEW_OPEN);
}

TEST_F(OlderPanels, TheLineupPanelShowsTheArenaLineupOnTodaysGround) {
    VArenaLineup& panel = Lay<VArenaLineup>(std::make_shared<OlderArenaState>());
    const auto& lineups = FindModel<LineupManager>();
    // A lineup without a recorded power shows "0", so the expectation must not call at() before it
    // has asked contains().
    EXPECT_EQ(panel.Member<Label>("m_labelFightPower")->Text(),
              lineups.m_powerInfo.contains(rules::LINEUP_TYPE::ARENA)
                  ? base::FormatNumber(lineups.m_powerInfo.at(rules::LINEUP_TYPE::ARENA))
                  : "0");
    const int32_t field = FindModel<ArenaManager>().m_challengeInfo->challengefield;
    // The ground turns back a quarter for each field after the first: field 1 gives 360 degrees,
    // field 2 gives 270 and field 3 gives 180.
    EXPECT_EQ(panel.Member<Node>("m_sprRotate")->Rotation(), 360 - 90 * (field - 1));
    EXPECT_TRUE(panel.Member<MenuItem>("m_btnChallenge")->IsEnabled()) << "challenges are left";
}

}  // namespace
