/*
 * Drives two map views inside a running game and checks their text, their buttons and the
 * notifications they send. OpenWorldMap binds the world map to a notification, dispatches it and
 * lets two frames pass, so a test can look at the finished screen at once. The scroll map is built
 * by hand on a scroll view and a bar that its test creates, together with the city names and
 * places it is to show. Both are then driven by taps, frame steps and messages played in as if a
 * server had sent them.
 */
#include "harness/game.h"
#include "platform/control/node_query.h"
#include "view/chapter/map_scroll.h"
#include "view/chapter/world_map.h"

namespace {

using namespace view;
using namespace view::chapter;

// The game binds no tag to it, so the test does.
template <typename... Args>
void OpenWorldMap(test::Game& game, Args... params) {
    game.Login();
    // The binding has to be in place before the notification goes out on the next line.
    Views().SetView(ClassOf<VWorldMap>(), NOTIFY_TAG::VCHAPTER_OPEN);
    DispatchNotification(NOTIFY_TAG::VCHAPTER_OPEN, params...);
    game.Run("step 2");
}

TEST(WorldMap, StartsAtTheFurthestCityAndReloadsItsLists) {
    test::Game game(test::VETERAN);
    OpenWorldMap(game);
    game.Run("expect 洛阳\nexpect 下邳\nexpect 前路尚未打通\nexpect-not 虎牢关");

    game.Run("tap OnClickTab:2\nexpect 长坂坡\nexpect 剩余:12次\nexpect-not 下邳");
    // Three tries used out of twelve leave nine, which is the number expected two lines further
    // on.
    game.Receive(message::MsgAckChallengeTimes{.m_tChallengeTimes = {{0x26501, 3}}});
    game.Receive(message::MsgAckChapterWipeOut{});
    game.Run("expect 剩余:9次\ntap OnClickTab:3\nexpect 群英会\nexpect-not 前路尚未打通");
    game.Receive(message::MsgAckChapterOpenInfo{.m_tCloseMap = {0x3C9}});
    game.Expect("暂未开放");
}

TEST(WorldMap, OpensAtAGivenPosition) {
    test::Game game(test::VETERAN);
    OpenWorldMap(game, 1, 3);
    // Position 3 is the third city, so the second and fourth stand beside it while the first is
    // out of view.
    game.Run("expect 广宗\nexpect 虎牢关\nexpect-not 涿郡");
}

TEST(WorldMap, HidesTheTabsAboveThePlayersLevel) {
    test::Game game;
    OpenWorldMap(game);
    game.Run("expect 涿郡\nexpect-not 精英\nexpect-not 秘境");
    // A game without the veteran profile starts low enough that a single tab is left.
    EXPECT_EQ(FindInView(CurLayer(), "OnClickTab").size(), 1u);
}

TEST(MapScroll, ScrollsToACityAndOffersToEnterIt) {
    test::Game game;
    game.Login();
    const auto& chapters = FindModel<ChapterManager>();
    const auto scrollView = CurScene().Add<ScrollView>(Size{960, 565}, ScrollView::Axis::Horizontal);
    scrollView->SetY(75);
    const NodePtr bar = CurScene().Add();
    bar->SetPosition(30, 10);
    VMapScroll map(scrollView, bar,
                   {.names = {"涿郡", "广宗", "汜水关", "虎牢关", "洛阳", "下邳", "官渡"},
                    .places = {{0x101, {1, 1}}, {0x105, {5, 2}}}});
    // The picture is read anew at each call, so the same lambda sees a plate before and after a
    // change.
    const auto plate = [&](int slot) { return map.Member("m_nodeName")->ChildByTag<Sprite>(slot)->GetPicture(); };
    const Picture red = LoadPicture("view/chapter/title_bg_red.png");
    const Picture black = LoadPicture("view/chapter/title_bg_black.png");
    // Names stand upright, with a line break after each character.
    game.Expect("广\n宗\n");
    EXPECT_TRUE(FindInView(CurScene(), "OnEnter").empty());

    // City 0x101 is where the map starts, so there is nothing to scroll and the menu has to show
    // without a single frame passing.
    map.MoveToCity(*chapters.GetCityTmpl(0x101));
    EXPECT_TRUE(map.Member("m_menuAnima")->IsVisible()) << "the map is there already";
    map.MoveToCity(*chapters.GetCityTmpl(0x105));
    game.Run("step 50");
    // 480 is the middle of the 960 wide scroll view, so the chosen city comes to rest centred.
    EXPECT_EQ(map.Member("m_menuAnima")->ToWorld({}).x, 480);
    EXPECT_EQ(plate(1).texture, black.texture);
    EXPECT_EQ(plate(5).texture, red.texture);
    // The strip has run 420 against the map, less its own width.
    EXPECT_NEAR(bar->Children().at(0)->Children().at(0)->Position().x, 420 - 900, 0.01);

    const auto& opened = game.Record(NOTIFY_TAG::VCHAPTER_OPEN);
    game.Run("tap OnEnter\nstep 1");
    ASSERT_EQ(opened.size(), 1u);
    // The notification carries a stage tag, which is the city key shifted by eight bits with the
    // stage below it: 0x205 with stage 0 gives 0x20500. The way back keeps the bare key.
    EXPECT_EQ(opened[0].Int(1), 0x20500);
    EXPECT_EQ(Views().GetReturnView()->params.Int(1), 0x205);
}

}  // namespace
