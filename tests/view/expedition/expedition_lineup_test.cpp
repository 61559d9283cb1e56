/*
 * Opens the normal lineup screen and the expedition's, two classes that share the name
 * `VLineupMain`, and checks that each behaves as its own. Lineups are set up through
 * `ExpeditionManager` or by a server message before the screen opens, and then read back from the
 * position nodes or from the request sent on leaving. A screen opened here fades in, so the tests
 * step 60 frames before they touch or measure it. The last test leaves the screens aside and works
 * on the popup for a single ranger.
 */
#include "view/expedition/expedition_lineup.h"

#include <set>

#include "harness/at_home.h"
#include "model/arena/arena_manager.h"
#include "model/expedition/expedition_manager.h"
#include "platform/control/node_query.h"
#include "view/expedition/simple_info.h"
#include "view/lineup/lineup_main.h"
#include "view/lineup/pos_node.h"

namespace {

using namespace message;
using namespace view;
using common::NOTIFY_TAG;

struct TwoLineups : test::Fixture<test::AtHome> {
    TwoLineups() : Fixture(launch::Options{.m_profile = test::VETERAN}) {}

    // The picture of the screen that fades out lies over the new one until it has gone.
    static bool IsFading() {
        // The picture is known by its tag, the lowest `int`, among the children of the scroll
        // container. The scroll view itself has to exist, as it is used without a check.
        return CurScene()
                   .ChildByTag<ScrollView>(ViewManager::SCROLL_TAG)
                   ->Container()
                   ->ChildByTag(std::numeric_limits<int>::min()) != nullptr;
    }
};

// The expedition's screen, bound last under the same class name, lends the normal one its cross-fade.
TEST_F(TwoLineups, TheNormalLineupStillOpensPlaysItsMusicAndAnswersTheGuide) {
    Open(NOTIFY_TAG::LINEUP_MAINVIEW_OPEN);
    // Asked right after the opening, before any step has moved the fade on; 63 lines of steps are
    // not needed, as the 60 steps below outlast it.
    EXPECT_TRUE(IsFading());
    WaitFor("VLineupMain");
    Step(60);
    EXPECT_FALSE(IsFading());
    EXPECT_TRUE(CurScreen<lineup::VLineupMain>());
    EXPECT_EQ(GetAudio().Music(), "music/campaign.wav");
    EXPECT_TRUE(CallCurrent("OnClickListBtn", 1));
    Step(30);
    EXPECT_TRUE(Named("m_btnCloseList").IsShown());
}

TEST_F(TwoLineups, TheExpeditionLineupIsEditedHereAndSentWholeOnLeaving) {
    auto& expedition = FindModel<ExpeditionManager>();
    ASSERT_FALSE(expedition.m_tRangerMap.empty());
    const int64_t first = expedition.m_tRangerMap.begin()->first;
    // Placed before the screen opens, so the screen starts with this ranger at position 4, and the
    // request sent on leaving has to hold just that pair.
    expedition.setSaveLineup(first, ExpeditionManager::SAVE_TYPE::PUT, 4);
    Open(NOTIFY_TAG::EXPEDITION_LINEUP);
    WaitFor("VLineupMain");
    Step(60);
    // The type is what tells the two screens apart here, since the tag is the same for both.
    ASSERT_TRUE(CurScreen<expedition::VLineupMain>());
    EXPECT_EQ(Views().m_curTag, "VLineupMain");
    EXPECT_EQ(GetAudio().Music(), "music/campaign.wav");

    // Held from here, so that the lineup request is looked at before an answer can change
    // anything.
    HoldRequests();
    Reopen();
    Step(5);
    ASSERT_EQ(Sent<MsgDoExpeditionLineup>().size(), 1u);
    EXPECT_EQ(Sent<MsgDoExpeditionLineup>()[0].m_tLineup, (std::vector<std::pair<int32_t, int64_t>>{{4, first}}));
}

// The expedition's lineup keeps at least one ranger, and another released off its slot leaves it.
TEST_F(TwoLineups, TheLastExpeditionRangerStaysAndAnotherReleasedOffItsSlotLeaves) {
    auto& expedition = FindModel<ExpeditionManager>();
    // The lineup has to start empty, or the ranger placed next would not be the last one and could
    // be released.
    ASSERT_EQ(expedition.GteLineupList().second, 0);
    const int32_t pos = 4;
    expedition.setSaveLineup(expedition.m_tRangerMap.begin()->first, ExpeditionManager::SAVE_TYPE::PUT, pos);
    Open(NOTIFY_TAG::EXPEDITION_LINEUP);
    WaitFor("VLineupMain");
    Step(60);
    const auto centre = [](int32_t at) {
        return CurLayer().Find("m_nodePos")->ChildByTag(at)->Find("m_nodeDrop")->WorldBox().Centre();
    };
    // Gives an empty text for a hidden label as well, so "" stands for a position without a
    // ranger.
    const auto nameAt = [](int32_t at) {
        const auto name = CurLayer().Find("m_nodePos")->ChildByTag(at)->Find<Label>("m_labelName");
        return name->IsShown() ? name->Text() : "";
    };
    const std::string only = nameAt(pos);
    ASSERT_FALSE(only.empty());
    const auto& updates = Record(NOTIFY_TAG::EXPEDITION_LINEUPUPDATE);
    const Point outside{640, 100};

    // Drags the lone ranger off its slot. The refusal has to leave everything alone: the name, the
    // count of one, and no update told to others.
    Hold(centre(pos), outside);
    Step(10);
    Expect("阵型上不能没有人哦");
    EXPECT_EQ(nameAt(pos), only);
    EXPECT_TRUE(updates.empty());
    EXPECT_EQ(expedition.GteLineupList().second, 1);

    const int32_t other = 1;
    // A position of 0 or less means that the ranger is not placed, so this finds one still free.
    // The profile must own at least two rangers for it.
    const int64_t second = std::ranges::find_if(expedition.m_tRangerMap, [](const auto& entry) {
                               return entry.second.m_nPos <= 0;
                           })->first;
    expedition.setSaveLineup(second, ExpeditionManager::SAVE_TYPE::PUT, other);
    Step(5);
    ASSERT_FALSE(nameAt(other).empty());
    // The same drag as before, but now another ranger remains, so this one goes and its position
    // returns to 0.
    Hold(centre(other), outside);
    Step(10);
    EXPECT_EQ(nameAt(other), "");
    EXPECT_EQ(expedition.m_tRangerMap.at(second).m_nPos, 0);
}

// Three rangers stand in the expedition's lineup: one whole that has not fought, one at half, one fallen.
TEST_F(TwoLineups, EachPositionShowsTheHitPointsLeftAndTheFallenAreMarked) {
    auto& expedition = FindModel<ExpeditionManager>();
    std::vector<rules::RangerPtr> rangers;
    for (const auto& [id, record] : expedition.m_tRangerMap) {
        if (rangers.size() < 3) rangers.push_back(FindModel<RangerManager>().GetRanger(id));
    }
    ASSERT_EQ(rangers.size(), 3u);
    const auto full = [&](size_t i) { return rangers[i]->m_finalAttr[rules::FightAttr::MaxHP]; };
    // Each entry gives the ranger, its position, the hit points left and whether it has joined the
    // run. The first has a quarter of its points but a last field of 0, so that quarter must be
    // ignored and its bar stay at 100.
    Receive(MsgAckExpeditionRanger{.rangers = {{rangers[0]->m_nID, 1, full(0) / 4, 0},
                                               {rangers[1]->m_nID, 2, full(1) / 2, 1},
                                               {rangers[2]->m_nID, 3, 0, 1}}});
    Step(2);
    Open(NOTIFY_TAG::EXPEDITION_LINEUP);
    WaitFor("VLineupMain");
    Step(60);

    const auto slot = [](int32_t pos) -> lineup::VPosNode& {
        // The cast to a reference throws if the first child is of another class, so a changed node
        // tree fails the test at once.
        return dynamic_cast<lineup::VPosNode&>(*Named("m_nodePos").Child(pos).Children().at(0));
    };
    const auto bar = [&](int32_t pos) { return slot(pos).Member<Node>("m_bloodspr")->ChildByTag<ProgressBar>(1); };
    const auto fallen = [&](int32_t pos) { return slot(pos).Member<Node>("m_status")->IsVisible(); };
    const auto darkened = [&](int32_t pos) { return slot(pos).Member<Node>("m_colorlayer")->IsVisible(); };

    EXPECT_DOUBLE_EQ(bar(1)->Percent(), 100) << "not yet in the run's lineup";
    EXPECT_NEAR(bar(2)->Percent(), 50, 0.5);
    EXPECT_TRUE(slot(2).Member<Node>("m_bloodspr")->IsVisible());
    EXPECT_FALSE(fallen(1) || fallen(2) || darkened(1) || darkened(2));
    EXPECT_TRUE(fallen(3));
    EXPECT_TRUE(darkened(3));
    // A fallen ranger loses its bar altogether instead of showing an empty one.
    EXPECT_FALSE(slot(3).Member<Node>("m_bloodspr")->IsVisible());
    EXPECT_FALSE(fallen(4)) << "an empty position";
}

// A lineup position and a card of the drawer give the bar grooves of different sizes: each bar lies within its own.
TEST_F(TwoLineups, TheHitPointBarsLieWithinTheirGrooves) {
    const int64_t first = FindModel<ExpeditionManager>().m_tRangerMap.begin()->first;
    Receive(MsgAckExpeditionRanger{.rangers = {{first, 1, 1, 1}}});
    Step(2);
    Open(NOTIFY_TAG::EXPEDITION_LINEUP);
    WaitFor("VLineupMain");
    Step(60);
    // Opening the drawer puts its cards into the same layer, so the search below finds the bars of
    // both kinds.
    Run("tap m_btnOpenList\nstep 20");
    std::set<double> widths;
    for (const NodePtr& holder : FindInView(CurLayer(), "m_bloodspr")) {
        const auto bar = holder->ChildByTag<ProgressBar>(1);
        if (!bar || !holder->IsVisible()) continue;
        // The groove is the holder's first child, and the bar lies beside it under tag 1. Both are
        // compared in world coordinates, so differences in scale count too.
        const Rect groove = holder->Children().front()->WorldBox();
        const Rect box = bar->WorldBox();
        EXPECT_GE(box.x, groove.x);
        EXPECT_LE(box.Right(), groove.Right());
        EXPECT_GE(box.y, groove.y);
        EXPECT_LE(box.Top(), groove.Top());
        widths.insert(groove.width);
    }
    // Two distinct widths prove that both kinds were measured; if the loop had skipped every
    // holder, its checks would have passed without testing anything.
    EXPECT_EQ(widths.size(), 2u) << "the positions' bars and the drawer's";
}

TEST_F(TwoLineups, TheSimplePopupKeepsTheArenaLineupWhileItsChallengeCoolsDown) {
    const rules::RangerPtr ranger =
        FindModel<RangerManager>().GetRanger(FindModel<ExpeditionManager>().m_tRangerMap.begin()->first);
    auto& arena = FindModel<ArenaManager>();
    ASSERT_TRUE(arena.m_challengeInfo);
    // A copy of the arena's present state with the challenge status alone changed, sent back as if
    // the server had reported it.
    ChallengeInfo cooling = *arena.m_challengeInfo;
    cooling.challengestat = CHALLENGE_TYPE::COLDING;
    Receive(MsgAckInfoChallenge{.challengeInfo = cooling});
    Step(2);

    expedition::VSimpleInfo::Open(ranger, 1, rules::LINEUP_TYPE::ARENA);
    Step(5);
    Tap("m_btnRest");
    Step(5);
    Expect("正在挑战中，不能改变阵容");
    ASSERT_TRUE(FindPopup<expedition::VSimpleInfo>());
    Tap("m_btnChange");
    Step(5);
    EXPECT_TRUE(FindPopup<expedition::VSimpleInfo>()) << "changing does nothing";

    FindPopup<expedition::VSimpleInfo>()->Close();
    // Opened without naming the arena, the popup is not bound by the arena's cooling challenge, so
    // the same button now rests the ranger and closes it.
    expedition::VSimpleInfo::Open(ranger, 1);
    Step(5);
    Tap("m_btnRest");
    Step(5);
    EXPECT_FALSE(FindPopup<expedition::VSimpleInfo>());
}

}  // namespace
