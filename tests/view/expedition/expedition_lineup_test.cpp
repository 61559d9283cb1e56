#include "view/expedition/expedition_lineup.h"

#include "harness/at_home.h"
#include "model/expedition/expedition_manager.h"
#include "view/lineup/lineup_main.h"

namespace {

using namespace message;
using namespace view;
using common::NOTIFY_TAG;

struct TwoLineups : test::Fixture<test::AtHome> {
    TwoLineups() : Fixture(launch::Options{.m_profile = test::VETERAN}) {}

    // The picture of the screen that fades out lies over the new one until it has gone.
    static bool IsFading() {
        return CurScene()
                   .ChildByTag<ScrollView>(ViewManager::SCROLL_TAG)
                   ->Container()
                   ->ChildByTag(std::numeric_limits<int>::min()) != nullptr;
    }
};

// The expedition's screen, bound last under the same class name, lends the normal one its cross-fade.
TEST_F(TwoLineups, TheNormalLineupStillOpensPlaysItsMusicAndAnswersTheGuide) {
    Open(NOTIFY_TAG::LINEUP_MAINVIEW_OPEN);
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
    expedition.setSaveLineup(first, ExpeditionManager::SAVE_TYPE::PUT, 4);
    Open(NOTIFY_TAG::EXPEDITION_LINEUP);
    WaitFor("VLineupMain");
    Step(60);
    ASSERT_TRUE(CurScreen<expedition::VLineupMain>());
    EXPECT_EQ(Views().m_curTag, "VLineupMain");
    EXPECT_EQ(GetAudio().Music(), "music/campaign.wav");

    HoldRequests();
    Reopen();
    Step(5);
    ASSERT_EQ(Sent<MsgDoExpeditionLineup>().size(), 1u);
    EXPECT_EQ(Sent<MsgDoExpeditionLineup>()[0].m_tLineup, (std::vector<std::pair<int32_t, int64_t>>{{4, first}}));
}

}  // namespace
