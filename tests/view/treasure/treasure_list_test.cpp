/*
 * Plays the treasure screens through m_game: each test opens one by its notification tag, reads
 * labels by node name with the fixture's Shown, taps nodes and steps frames before looking again.
 * The first leaves for the recasting screen and returns, the second forges its own stock for the
 * NEW profile, and the last follows a choice from the request sent to the changed model.
 */
#include "message/treasure.h"
#include "treasure_screen.h"
#include "view/treasure/treasure_main.h"

namespace view::treasure {
namespace {

using testing::ElementsAre;

TEST_F(TreasureTest, TheHubShowsWornTreasuresFirstAndComesBackToTheSameTabAndPlace) {
    Open(NOTIFY_TAG::TREASURE_OPEN);
    EXPECT_THAT(Shown("m_name"), ElementsAre("赤兔金鞍", "传国玉玺", "铜雀", "白玉璧"));
    EXPECT_THAT(Shown("m_labelstuntval"), ElementsAre("2/3", "3/3", "1/3", "1/3"));
    EXPECT_EQ(dynamic_cast<Label&>(AllNamed("m_ownerNode").at(0)->Child(1)).Text(), "赵云");
    EXPECT_TRUE(AllNamed("my_btnrecasting").empty());

    m_game.Tap("OnClickTab:2");
    m_game.Step();
    EXPECT_TRUE(AllNamed("my_btngrown").empty());
    // Moves the list off its start. Without the drag the first name would be the same whether the
    // place was kept or reset.
    m_game.Drag({800, 300}, {500, 300});
    m_game.Step(60);
    // Taken before the tap and held by reference, so the opening that the tap causes shows up in
    // its size.
    const auto& recasts = m_game.Record(NOTIFY_TAG::VRECASTINGMAIN_OPEN);
    TapOn(*AllNamed("my_btnrecasting").at(0));
    m_game.Step(40);
    ASSERT_EQ(m_game.Screen(), "VRecastingMain");
    ASSERT_EQ(recasts.size(), 1U);
    const std::string first = Shown("m_itemname").at(0);
    m_game.Tap("m_btnBarReturn");
    m_game.Step(40);
    ASSERT_EQ(m_game.Screen(), "VTreasureMain");
    // The item of the chosen tab is the disabled one, so this proves that tab 2 was kept.
    EXPECT_FALSE(Part<Menu>("m_menuTab")->Item(2).IsEnabled());
    EXPECT_NE(Shown("m_name").at(0), "赤兔金鞍");
    EXPECT_EQ(Shown("m_name").at(0), first);
}

class NewTreasureTest : public TreasureTest {
protected:
    NewTreasureTest() : TreasureTest(test::NEW) {}
};

TEST_F(NewTreasureTest, TwoTreasuresArePaddedWithEmptyCardsAndOneAtTheTopCannotBeFed) {
    Forge(5002, 10);
    Forge(5001);
    Open(NOTIFY_TAG::TREASURE_OPEN);
    EXPECT_THAT(Shown("m_type"), ElementsAre("十阶宝物", "一阶宝物"));
    // Two treasures and two empty cards make four, as many as the veteran's hub shows.
    EXPECT_EQ(AllNamed("m_zanwu").size(), 2U);
    const auto feeds = AllNamed("my_btngrown");
    ASSERT_EQ(feeds.size(), 2U);
    EXPECT_FALSE(dynamic_cast<MenuItem&>(*feeds[0]).IsEnabled());
    EXPECT_TRUE(dynamic_cast<MenuItem&>(*feeds[1]).IsEnabled());
}

TEST_F(TreasureTest, ARangerPutsOnTheChosenTreasureFromHisPage) {
    Open(NOTIFY_TAG::RANGER_LISTVIEW_OPEN, {0, 1, 1, 0, 1});
    m_game.Tap("m_btnTreasure");
    m_game.Step(40);
    ASSERT_EQ(m_game.Screen(), "VTreasureSelect");
    EXPECT_FALSE(Part<Menu>("m_menuTab")->Item(2).IsVisible());
    EXPECT_EQ(Part("m_labelTab")->Child<Label>(1).Text(), "宝物");
    EXPECT_EQ(Shown("m_name").at(0), "赤兔金鞍");
    TapOn(*AllNamed("m_select").at(1));
    EXPECT_EQ(m_game.Screen(), "VRangerList");
    const auto sent = m_game.Sent<message::MsgDoTreasureEquip>();
    ASSERT_EQ(sent.size(), 1U);
    // Read before another step. The five frames that follow give the model time to change.
    EXPECT_EQ(sent[0].m_nTreasureID, IdOf(5008));
    m_game.Step(5);
    EXPECT_EQ(FindModel<TreasureManager>().m_tRangerTreasure.at(sent[0].m_nRangerID).at(0)->m_nTmplID, 5008);
}

}  // namespace
}  // namespace view::treasure
