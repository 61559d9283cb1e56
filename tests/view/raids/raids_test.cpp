/*
 * Checks the raid popups: the list of sweep rewards, the star conditions of a city and its kill
 * rewards. Sweeps normally arrive as a server reply, so ShowSweeps delivers that reply directly
 * and the popup opens from it. The other two popups are opened by city key and must stay closed
 * when their data is lacking. Results are read from the nodes on the scene and from its texts.
 */
#include "harness/game.h"
#include "platform/control/node_query.h"
#include "view/common/new_table_view.h"
#include "view/common/small_icon.h"
#include "view/raids/challenge_main.h"
#include "view/raids/firstkill_main.h"
#include "view/raids/raids_main.h"

namespace {

using namespace message;
using namespace view;
using rules::CityDrop;
using testing::ElementsAre;

// The last number is the amount, as in "经验：15" and "400" below.
constexpr CityDrop EXP{4, 0, 15};
constexpr CityDrop SILVER{2, 1, 400};
constexpr CityDrop PILL{1, 1001, 3};

template <typename T>
std::vector<T*> AllOnScene() {
    std::vector<T*> found;
    CurScene().Visit([&](Node& node) {
        if (auto* match = dynamic_cast<T*>(&node)) found.push_back(match);
    });
    return found;
}

class Raids : public testing::Test {
protected:
    Raids() { game.Login(); }

    void ShowSweeps(rules::SweepDrops sweeps) {
        game.Receive(MsgAckChapterWipeOut{.m_dropItemList = std::move(sweeps)});
    }
    // Drags the last table found and tells whether it moved. The drag really scrolls, which
    // AReusedRowForgetsTheLastSweepsFigures uses to move down the list.
    bool Scrolls() {
        const ScrollView& list = *AllOnScene<NewTableView>().back();
        const Point before = list.Offset();
        game.Run("drag 480 200 480 400");
        return list.Offset() != before;
    }

    test::Game game{test::VETERAN};
};

TEST_F(Raids, AWipeOutShowsItsSweepsUntilClosed) {
    const auto& updates = game.Record(NOTIFY_TAG::CHAPTER_REFRESH_UPDATE);
    SendMsg(MsgDoChapterWipeOut{.m_nCityKey = 0x105, .m_nTimes = 3});
    game.Run("wait OnCancel\nexpect 第2次\nexpect 经验：450\nexpect 3000");
    EXPECT_TRUE(Scrolls());
    game.Run("expect 第3次\ntap OnCancel\nexpect-not 第3次");

    // An empty reply and one without sweep 1 open no popup, but both still announce a refresh;
    // with the first reply that makes three.
    ShowSweeps({});
    ShowSweeps({{2, {PILL}}});
    EXPECT_TRUE(AllOnScene<raids::VRaidsMain>().empty());
    EXPECT_EQ(updates.size(), 3u);
}

TEST_F(Raids, ExperienceSilverAndUnknownRewardsLeaveTheirPlacesEmpty) {
    // Places run five to a row, 135 wide and 110 high. Indexes 0, 1 and 3 stay empty, so icons
    // stand at index 2 (270, 0), 4 (540, 0) and 5 (0, -110). Sweep 3 is not shown because the
    // numbering breaks off at the missing 2.
    ShowSweeps({{1, {EXP, SILVER, PILL, {9, 1, 1}, {2, 2, 50}, PILL}}, {3, {PILL}}});
    std::vector<Point> places;
    for (const VSmallIcon* icon : AllOnScene<VSmallIcon>()) places.push_back(icon->Position());
    EXPECT_THAT(places, ElementsAre(Point{270, 0}, Point{540, 0}, Point{0, -110}));
    game.Run("expect 经验：15\nexpect 400\nexpect-not 第3次");
}

TEST_F(Raids, AReusedRowForgetsTheLastSweepsFigures) {
    rules::SweepDrops sweeps{{1, {EXP, SILVER}}};
    // Enough sweeps to push the first out of view, so that its row is used again for a later one.
    for (int32_t number = 2; number <= 5; ++number) sweeps[number] = {PILL};
    ShowSweeps(sweeps);
    for (int i = 0; i < 3; ++i) Scrolls();
    game.Run("step 30\nexpect 第5次\nexpect-not 经验：15\nexpect-not 400");
}

TEST_F(Raids, OnlyAShortListIsHeldStill) {
    // Five rewards fill one row of icons and the list stays still; a sixth starts a second row and
    // it scrolls.
    for (const auto& [rewards, scrolls] : {std::pair{5, false}, {6, true}, {11, true}}) {
        ShowSweeps({{1, std::vector(rewards, PILL)}, {2, {PILL}}});
        EXPECT_EQ(Scrolls(), scrolls) << rewards;
        game.Tap("OnCancel");
    }
}

TEST_F(Raids, MenusOfTheCampaignsPriorityAreCovered) {
    int taps = 0;
    const VSmallIcon::Options button{.clickFunc = [&](int32_t) { ++taps; }, .priority = SCROLL_PRIORITY - 1};
    CurLayer().Add<VSmallIcon>(button);
    ShowSweeps({{1, {PILL}}, {2, {PILL}}, {3, {PILL}}});
    game.Run("tap 50 50\ntap OnCancel");
    // The popup takes the tap. The same tap counts once the popup is closed, which shows that the
    // button was reachable.
    EXPECT_EQ(taps, 0);
    game.Run("tap 50 50");
    EXPECT_EQ(taps, 1);
}

TEST_F(Raids, StarConditionsShowWhichAreMet) {
    raids::VChallengeMain::Open(0x3C9);
    EXPECT_TRUE(AllOnScene<raids::VChallengeMain>().empty());

    raids::VChallengeMain::Open(0x105);
    game.Run("expect 平定洛阳\nexpect 4回合内");
    EXPECT_EQ(FindInView(CurScene(), "m_success").size(), 2u);
    EXPECT_EQ(FindInView(CurScene(), "m_fettlelabel").size(), 1u);
    game.Run("tap OnCancel\nexpect-not 平定洛阳");
}

TEST_F(Raids, KillRewardsNeedBothTheirTemplateAndTheirProgress) {
    auto& chapters = FindModel<ChapterManager>();
    chapters.m_tKillRewardTmplMap[0x101] = {0x101, 1001, 2, 1101, 5, 20};
    // City 0x101 has its template but no progress yet, and below 0x102 has progress but no
    // template. Neither opening may show a popup.
    raids::VFirstkillMain::Open(0x101);
    game.Receive(MsgAckKillReward{.killrewardmap = {{0x101, {0x101, 1, 7, 2}}, {0x102, {0x102, 0, 0, 1}}}});
    raids::VFirstkillMain::Open(0x102);
    EXPECT_TRUE(AllOnScene<raids::VFirstkillMain>().empty());

    raids::VFirstkillMain::Open(0x101);
    game.Run("expect （1/1）\nexpect （7/20）\nexpect *5");
    EXPECT_TRUE(CurScene().Find("m_conductnode")->ChildByTag<Sprite>(1)->HasPicture());
    game.Run("tap OnCancel\nexpect-not （7/20）");
}

}  // namespace
