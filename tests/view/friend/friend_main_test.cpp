#include "view/friend/friend_main.h"

#include "base/utf8.h"
#include "harness/at_home.h"
#include "model/friend/friend_manager.h"
#include "server/core/player.h"
#include "server/core/world.h"
#include "server/features/friends.h"
#include "server/features/roster.h"
#include "server/stand_in.h"

namespace view::friends {
namespace {

constexpr int64_t GUAN = 20002;
constexpr int64_t ZHANG = 20003;

struct FriendsScreen : test::Fixture<test::AtHome> {
    FriendsScreen() : Fixture(launch::Options{.m_profile = test::VETERAN}) {
        // Two other players, of whom one asks to be a friend.
        GetStandIn().EditPlayers([](server::Player& player) {
            auto& roster = player.GetWorld().Shared<server::Roster>();
            roster.Update({.m_id = GUAN, .m_name = "关云长", .m_level = 28, .m_headId = 2});
            roster.Update({.m_id = ZHANG, .m_name = "张翼德", .m_level = 27, .m_headId = 3});
            player.GetWorld().Shared<server::FriendBook>().Apply(GUAN, player.Id());
            // Follows Apply, since the application must be in the shared book before the player's
            // own friends are brought up to date.
            player.Get<server::Friends>().Sync();
        });
        Step(10);
        Open(NOTIFY_TAG::FRIEND_MAINVIEW_OPEN);
        Step(10);
    }

    static FriendManager& Friends() { return FindModel<FriendManager>(); }
};

TEST_F(FriendsScreen, OpensOnTheFriendsWithTheOtherTabsGreyAndHidden) {
    ASSERT_EQ(Views().m_curTag, VFrdMainView::NAME);
    EXPECT_TRUE(Named("m_pagPos").Child<Node>(1).IsVisible());
    for (int tab : {2, 3}) EXPECT_FALSE(Named("m_pagPos").Child<Node>(tab).IsVisible());
    // The open tab is the one whose button is disabled.
    EXPECT_FALSE(Named("m_menuTab").Child<MenuItem>(1).IsEnabled());
    EXPECT_EQ(Named("m_labelTab").Child<Label>(1).Style().m_fill, kWhite);
    EXPECT_EQ(Named("m_labelTab").Child<Label>(2).Style().m_fill, (Color{0xb5, 0xb5, 0xb5}));
}

TEST_F(FriendsScreen, AnApplicationAcceptedBecomesAFriendAndASearchFindsPlayers) {
    ASSERT_EQ(Friends().m_tAppList.size(), 1U);
    Tap("OnClickTab:2");
    Step(5);
    Expect("关云长");
    Tap("OnAccept");
    Step(20);
    EXPECT_TRUE(Friends().m_tAppList.empty());
    ASSERT_EQ(Friends().m_tFriendsList.size(), 1U);
    EXPECT_EQ(Friends().m_tFriendsList[0]->m_nID, GUAN);
    ExpectNot("关云长");  // the application's cell is gone

    Tap("OnClickTab:1");
    Step(5);
    Expect("关云长");
    Tap("OnVisit");
    Step(20);
    EXPECT_EQ(Friends().m_tFriendsList[0]->m_nVisit, 1);
    EXPECT_FALSE(Named<MenuItem>("m_btnVisit").IsEnabled());

    Tap("OnClickTab:3");
    Tap("m_editUserName");
    Type("张");
    Tap("OnSearch");
    Step(20);
    ASSERT_EQ(Friends().m_tSearchList.size(), 1U);
    Expect("张翼德");
    Tap("OnRefresh");
    Step(20);
    // A refresh lists both players, GUAN too, though he is a friend by now.
    EXPECT_EQ(Friends().m_tSearchList.size(), 2U);  // everyone else

    Tap("m_editUserName");
    Type(std::string(30, 'x'));
    // Counted after decoding, since the text is UTF-8 and a Chinese name has more bytes than
    // characters.
    EXPECT_EQ(base::DecodeUtf8(Named<EditBox>("m_editUserName").Text()).size(), 22U);  // cut to the box's limit
    Tap("OnSearch");
    Step(20);
    ExpectNot("玩家名称过长");  // the server takes what the box holds
    EXPECT_TRUE(Friends().m_tSearchList.empty());
}

TEST_F(FriendsScreen, ARemovedFriendLeavesAndTheReturnButtonGoesBack) {
    Tap("OnClickTab:2");
    Tap("OnAccept");
    Step(20);
    Tap("OnClickTab:1");
    Tap("OnDelete");
    Step(20);
    EXPECT_TRUE(Friends().m_tFriendsList.empty());
    ExpectNot("关云长");

    // The return button goes to the view laid down here; the fixture opened the screen directly,
    // so the test names the main menu itself.
    Views().AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN, {});
    Tap("m_btnBarReturn");
    Step(10);
    EXPECT_EQ(Views().m_curTag, "VMainMenu");
}

}  // namespace
}  // namespace view::friends
