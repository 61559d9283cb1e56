/*
 * Tests the activities screen: which tab it opens on, how a tab is rebuilt, and what the pages for
 * signing in, links and first-come rewards do when tapped. The fixture logs in a new player, whose
 * pending sign-in brings up the screen by itself; the veteran variant does the same with another
 * profile. Two plain tests check the parsing of link numbers and the direction of a swipe without
 * a game.
 */
#include "harness/game.h"
#include "message/activity.h"
#include "message/guide.h"
#include "model/activity/activity_manager.h"
#include "model/activity/sign_manager.h"
#include "model/activitypoints/activitypoints_manager.h"
#include "platform/service/link.h"
#include "view/activity/activity_main.h"
#include "view/activity/first_served_page.h"
#include "view/activity/link_pages.h"
#include "view/core/view.h"

namespace view::activity {
namespace {

using namespace message;

ActivityScreen& Current() {
    return base::Require(CurScreen<ActivityScreen>(), "activities screen");
}

struct Activities : test::Fixture<test::Game> {
    explicit Activities(server::Profile profile = test::NEW) : Fixture(profile) {
        // Catches links in m_opened in place of a browser. It is set before Login, so that it
        // covers whatever the game opens from then on.
        platform::DivertLinks([this](const std::string& link) {
            m_opened.push_back(link);
            return true;
        });
        Login();
    }

    std::vector<std::string> m_opened;
};

struct VeteranActivities : Activities {
    VeteranActivities() : Activities(test::VETERAN) {}
};

TEST_F(Activities, APendingSignInLandsOnItsTabAndSigningInPopsTheDaysReward) {
    EXPECT_EQ(Screen(), "VActivityMain");
    EXPECT_EQ(Current().CurrentTab(), FindModel<ActivityManager>().TabPosition(ActivityManager::SIGN));
    ASSERT_NE(Views().GetReturnView(), nullptr);
    EXPECT_EQ(Views().GetReturnView()->openType, NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    EXPECT_TRUE(Find("m_sprNew"));

    Tap("m_btnSign");
    Step(30);
    Expect("获得：钱袋*2");
    EXPECT_FALSE(CurScene().Find<MenuItem>("m_btnSign")->IsEnabled());
    EXPECT_FALSE(Find("m_sprNew"));
}

TEST_F(Activities, ATabBeyondTheLastOpensTheFirstAndATabIsBuiltAnewWhenChosenAgain) {
    Open(NOTIFY_TAG::ACTIVITY_MAINVIEW_OPEN, {99});
    EXPECT_EQ(Current().CurrentTab(), 1);
    Expect("连续签到五天");
    Current().OnClickTab(2);
    Step();
    Expect("距下次领取");
    ExpectNot("连续签到五天");
    Current().OnClickTab(1);
    Step();
    Expect("连续签到五天");
}

TEST_F(Activities, TheDownloadLinkOpensInTheBrowserAndCompletesItsGuideOnce) {
    Open(NOTIFY_TAG::ACTIVITY_MAINVIEW_OPEN, {4});
    // The guide is completed only while this is set. The first tap clears it, so the second opens
    // the link again but completes nothing: two links, one message.
    FindModel<ActivityManager>().m_bIsFirst = true;
    Tap("m_btnUrl");
    Step(5);
    Tap("m_btnUrl");
    EXPECT_EQ(m_opened, std::vector<std::string>(2, "https://tripod.example.org/download"));
    ASSERT_EQ(Sent<MsgDoCompleteGuide>().size(), 1U);
    EXPECT_EQ(Sent<MsgDoCompleteGuide>()[0].m_nGuideID, 106);
    EXPECT_FALSE(FindModel<ActivityManager>().m_bIsFirst);
}

TEST_F(VeteranActivities, AGameLinkOpensItsScreenAndLeadsBackToItsTab) {
    Open(NOTIFY_TAG::ACTIVITY_MAINVIEW_OPEN, {5});
    Tap("m_btnGo");
    WaitFor("VChapter");
    // Following the link has set the way back, which remembers tab 5 and not just the screen.
    Views().OpenReturnView();
    Step(2);
    EXPECT_EQ(Screen(), "VActivityMain");
    EXPECT_EQ(Current().CurrentTab(), 5);
}

TEST(GameLinks, AreTheNumbersBetweenTheCommas) {
    // A part counts only if all of it is a number: "go,6145,x1" gives 6145 alone, and x1 does not
    // give 1. Empty parts are skipped, as in "6145,,1".
    const std::vector<std::pair<std::string, std::vector<int64_t>>> cases = {
        {"6145", {6145}}, {"6145,3,1", {6145, 3, 1}}, {"6145,,1", {6145, 1}}, {"6145,", {6145}},
        {"", {}},         {"go,6145,x1", {6145}},
    };
    for (const auto& [link, numbers] : cases) EXPECT_EQ(LinkNumbers(link), numbers) << link;
}

TEST(FirstComeSwipes, SwitchOnlyPastTenPointsAndWithTheLastMove) {
    using D = VFirstServed::DIRECTION;
    // Each case is the distance travelled, the last move and the outcome. With a last move of -3,
    // -10 switches nothing and -11 goes left; a last move against the travel cancels it, as -5
    // does after 40.
    const std::vector<std::tuple<double, double, D>> cases = {
        {-10, -3, D::NONE}, {-11, -3, D::LEFT}, {-11, 2, D::NONE}, {-5, 2, D::RIGHT},
        {40, 5, D::RIGHT},  {40, -5, D::NONE},  {0, 0, D::NONE},
    };
    for (const auto& [travelled, lastMove, direction] : cases)
        EXPECT_EQ(SwipeOf(travelled, lastMove), direction) << travelled << " " << lastMove;
}

TEST_F(VeteranActivities, FirstComeCardsWrapRoundAndTheShownOneIsClaimed) {
    Open(NOTIFY_TAG::ACTIVITY_MAINVIEW_OPEN, {3});
    Expect("初露锋芒");
    auto& page = dynamic_cast<VFirstServed&>(*CurScene().Find("m_sprBG")->ChildByTag(TAG_PAGE));
    // Right from the first card shown goes round to 3, and left from 3 comes back to 1. Each
    // switch gets 60 frames before the card is read.
    page.OnSwitchInfo(VFirstServed::RIGHT);
    Step(60);
    EXPECT_EQ(page.CurrentCard(), 3);
    Expect("名扬天下");
    page.OnSwitchInfo(VFirstServed::LEFT);
    Step(60);
    EXPECT_EQ(page.CurrentCard(), 1);
    Tap("m_receivesingle");
    Step(30);
    Expect("元宝*100");
    Step(120);
    Expect("已领");
}

}  // namespace
}  // namespace view::activity
