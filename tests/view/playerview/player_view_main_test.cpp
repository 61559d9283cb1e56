/*
 * Checks the profile popup for the player's own record and for somebody else's. Own-profile tests
 * push records into the game, tap the head button and read the nodes, with Lineup condensing the
 * six positions into one string. Tests of another player go through View, which first delivers a
 * server reply and then opens the popup for that id. Recorded notifications show which screens
 * were opened or left alone.
 */
#include "view/playerview/player_view_main.h"

#include "harness/at_home.h"
#include "message/friends.h"
#include "message/lineup.h"
#include "model/lineup/lineup_manager.h"
#include "model/playerctrl/player_ctrl_manager.h"
#include "model/ranger/ranger_manager.h"

namespace view::playerview {
namespace {

using namespace message;
using enum NOTIFY_TAG;

bool IsOpen() {
    return FindPopup<VPlayerViewMain>() != nullptr;
}

// For each lineup position its ranger's name, "-" when it is empty or "x" when it is closed.
std::string Lineup() {
    std::string shown;
    // Heads and names are separate lists whose nodes are matched by tag, the lineup position.
    for (const NodePtr& position : test::AtHome::Named("m_headListNode").Children()) {
        const std::string& name = test::AtHome::Named("m_nameListNode").ChildByTag<Label>(position->Tag())->Text();
        // The name decides first. Without one, a select menu marks an open position and its
        // absence a closed one.
        shown += !name.empty() ? name : position->Find("m_selectMenu") ? "-" : "x";
    }
    return shown;
}

TEST(OwnProfile, ShowsTheRecordOverTheMainScreenAndTellsPositionsApart) {
    test::AtHome game;
    const int64_t own = FindModel<LineupManager>().GetLineup().at(5);
    // Both the 0 at position 3 and the id 987 at position 6 must read as empty. With position 2
    // that makes the three dashes in "x--x赵云-", and 1 and 4 are closed.
    game.Receive(MsgAckLineupPush{.m_tRanger = {{5, own}, {3, 0}, {6, 987}}});
    // The list fills as notifications arrive, so it must be requested before the tap. It stays
    // empty because the popup lies over the main screen instead of replacing it.
    const auto& changes = game.Record(VIEW_CHANGE);
    game.Run("tap m_btnHead\nexpect Lv.1\nexpect v0\nexpect-not 加为好友");
    EXPECT_EQ(Lineup(), "x--x赵云-");
    int worded = 0;
    test::AtHome::Named("m_headListNode").Visit([&](Node& node) {
        const auto* label = dynamic_cast<const Label*>(&node);
        worded += label && label->Text() == "空位";
    });
    EXPECT_EQ(worded, 3) << "each open and empty position says that it is empty";
    EXPECT_EQ(game.TextOf("m_fightPower"), std::to_string(FindModel<LineupManager>().GetPower()));
    EXPECT_EQ(game.TextOf("m_coinNum") + " " + game.TextOf("m_goldNum"), "5000 300");
    EXPECT_FALSE(game.Find("OnExpansion"));
    game.Tap("OnClose");
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(changes.empty());
}

TEST(OwnProfile, TheExperienceFiguresShowWhileTheBarIsHeld) {
    test::AtHome game;
    // At level 1, 8 of 32 is 25%. Level 40 has no further goal, so the figure is "--" and the bar
    // is full.
    for (const auto& [level, tip, percent] : {std::tuple{1, "8/32", 25}, {40, "8/--", 100}}) {
        game.PushRecord([level = level](auto& info) { std::tie(info.m_nLevel, info.m_nExp) = std::pair(level, 8); });
        game.Tap("m_btnHead");
        EXPECT_EQ(game.Named<ProgressBar>("m_expBar").Percent(), percent);
        const Point bar = game.Named("m_expTouchLayer").ToWorld({20, 20});
        // Press and release are separate because the figures show only between them; a tap would
        // be over before they could be read.
        Engine::Current().GetInput().Press(bar);
        game.Step();
        game.Expect(tip);
        Engine::Current().GetInput().Release(bar);
        game.Step();
        game.ExpectNot(tip);
        game.Tap("OnClose");
    }
}

TEST(OwnProfile, AHeadLeadsToTheRangerListAndLeavesTheGivenWayBack) {
    test::AtHome game({.m_profile = test::VETERAN});
    const auto& openings = game.Record(RANGER_LISTVIEW_OPEN);
    const rules::RangerPtr third = FindModel<RangerManager>().GetRangerList(rules::FILTER::STANDBY).at(2);
    // The way back holds a tag and two parameters, the second of them empty. It must reach the
    // ranger list unchanged, and the empty one still counts, hence the 2 below.
    VPlayerViewMain::Open(std::nullopt, {BACKPACK_OPEN, {7, std::nullopt}});
    for (const auto& [position, id] : FindModel<LineupManager>().GetLineup()) {
        // Head nodes are tagged by position, so the lineup entry with the ranger's id gives the
        // head to tap. If no position held him, nothing would open and the checks below would
        // fail.
        if (id == third->m_nID) game.Tap(game.Named("m_headListNode").ChildByTag(position)->ToWorld({50, 50}));
    }
    EXPECT_FALSE(IsOpen());
    // The screen reads its parameters while the opening is delivered; a listener after it hears the change of screen.
    ASSERT_EQ(openings.size(), 1U);
    EXPECT_EQ(Views().m_curTag, "VRangerList");
    EXPECT_EQ(game.TextOf("m_labelName"), third->m_sName);
    const ReturnView& wayBack = base::Require(Views().GetReturnView(), "way back");
    EXPECT_EQ(wayBack.openType, BACKPACK_OPEN);
    EXPECT_EQ(wayBack.params.Count(), 2);
}

struct OtherProfile : test::Fixture<test::AtHome> {
    // The friend count is set relative to the cap for level 6: 1 leaves one place free and 0 makes
    // the list full. The reply must come before Open, which is given only the id. The name carries
    // a line break and a format sign to show that it appears as "江东 %s".
    std::shared_ptr<VPlayerViewMain> View(int32_t friendsBelowCap) {
        const int32_t cap = FindModel<PlayerManager>().m_tLvlUpTmpl.Find(6, LEVELUP_PARAM::MAXFRIEND).value();
        Receive(MsgAckViewPlayer{
            .playerInfo = {.id = 77,
                           .level = 6,
                           .power = 4321,
                           .friendnum = cap - friendsBelowCap,
                           .viplevel = 2,
                           .headid = 999,
                           .name = "江东\n%s",
                           .rangermap = {{.id = 1, .tmplid = 117, .index = 5}, {.id = 2, .tmplid = 9, .index = 3}}}});
        return VPlayerViewMain::Open(77, {PLAYER_MAINMENU_OPEN});
    }
};

TEST_F(OtherProfile, AReplyIsOnlyKeptAndAnnouncedAndARefusalChangesNothing) {
    const auto& updates = Record(PLAYERCTRL_UPDATE_INFO);
    Receive(MsgAckViewPlayer{.playerInfo = {.id = 77}});
    // The refusal must neither replace the stored id 77 nor announce an update, so the single
    // update below belongs to the reply.
    Refuse(MSG_TAG::PLAYERCTRL_VIEW_PLAYER, 0x2D01);
    Run("step 10\nexpect 找不到这位主公");
    EXPECT_EQ(FindModel<PlayerCtrlManager>().playerInfo.id, 77);
    ASSERT_EQ(updates.size(), 1U);
    EXPECT_EQ(updates[0].Int64(1), 77);
    EXPECT_FALSE(IsOpen());
}

TEST_F(OtherProfile, OffersOnlyFriendshipAndOnlyBelowTheCap) {
    AllowMissingContent();
    View(1);
    Run("expect 江东 %s\nexpect 4321\nexpect v2\nexpect-not 经验\ntap OnShowRight\ntap OnMakeFriend\nstep 3");
    // Template 117 is shown at position 5, while template 9 at position 3 leaves it looking empty.
    EXPECT_EQ(Lineup(), "----周瑜x");
    EXPECT_EQ(Sent<MsgDoFriendsRequire>().at(0).m_nID, 77);
    EXPECT_FALSE(IsWaiting());
    EXPECT_FALSE(Named<MenuItem>("m_headMenu").IsEnabled());
    // On another player's profile a lineup head leads nowhere: OnClose can still be tapped
    // afterwards.
    Tap(Named("m_headListNode").ChildByTag(5)->ToWorld({50, 50}));
    Tap("OnClose");

    // Now the friend count equals the cap, so the friend button is disabled.
    const auto overlay = View(0);
    EXPECT_FALSE(Named<MenuItem>("m_makeFriendMenu").IsEnabled());
    overlay->ClickOtherHead();
    EXPECT_EQ(Views().m_curTag, "VDetailInfo");
    EXPECT_TRUE(Named("m_pagPos").IsVisible());
}

}  // namespace
}  // namespace view::playerview
