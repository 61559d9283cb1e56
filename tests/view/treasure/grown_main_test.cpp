/*
 * Tests the screen where a treasure eats others to grow. Choosing a candidate moves it into one of
 * five food places, and the forecast of experience, silver and level is redrawn from what lies
 * there. Only the m_grown button sends the request; the bar then runs before the new level's
 * numbers appear.
 */
#include "view/treasure/grown_main.h"

#include "harness/item_pushes.h"
#include "message/treasure.h"
#include "treasure_screen.h"

namespace view::treasure {
namespace {

using testing::ElementsAre;

class FeedingTest : public TreasureTest {
protected:
    void OpenOn(int64_t id) {
        Open(NOTIFY_TAG::VGROWNMAIN_OPEN, {id});
        m_game.Step(40);
    }
    static VGrownMain& Screen() { return base::Require(CurScreen<VGrownMain>(), "the feeding screen"); }
    static std::vector<int32_t> Food() {
        std::vector<int32_t> food;
        // An empty place is reported as 0, so the list keeps the position of each piece.
        for (const auto& treasure : Screen().Food()) food.push_back(treasure ? treasure->m_nTmplID : 0);
        return food;
    }
    void ChooseNamed(std::string_view name) {
        // A label that hangs directly on the layer belongs to the screen itself and not to a
        // candidate, so it is passed over.
        for (Node* label : AllNamed("m_itemname"))
            if (dynamic_cast<Label&>(*label).Text() == name && label->Parent() != &CurLayer()) return TapOn(*label);
        FAIL() << "no candidate " << name;
    }
};

TEST_F(FeedingTest, FoodForecastsExperienceSilverAndLevelAndAutoFillTakesTheBest) {
    OpenOn(IdOf(5002));
    // Two pieces share template 5001 and IdOf names one of them, so the other's id is read from
    // the list.
    EXPECT_THAT(test::Ids(Screen().Candidates()),
                ElementsAre(IdOf(5008), IdOf(5005), IdOf(5003), IdOf(5001), Screen().Candidates().back()->m_nID));
    EXPECT_FALSE(Part<MenuItem>("m_grown")->IsEnabled());
    EXPECT_EQ(Text("m_exp"), "0/40");

    ChooseNamed("传国玉玺");  // 700 of 40, then 120 and 240 more
    // 700 covers three levels, as 40 + 120 + 240 is 400, yet the bar reads full at 40/40.
    EXPECT_EQ(std::tuple(Text("m_obtain"), Text("m_consume"), Text("m_exp")), std::tuple("700", "400", "40/40"));
    EXPECT_TRUE(Part("m_risespr")->IsVisible());
    EXPECT_EQ(Text("m_labelphysicatk"), "物攻+35");
    EXPECT_TRUE(Part<MenuItem>("m_grown")->IsEnabled());

    m_game.Tap("onAdd");
    m_game.Step();
    // Auto-fill keeps the piece already chosen and fills the four other places in the candidates'
    // order.
    EXPECT_THAT(Food(), ElementsAre(5008, 5005, 5003, 5001, 5001));
    EXPECT_TRUE(Screen().Candidates().empty());
    EXPECT_TRUE(Part("m_noimge")->IsVisible());
    m_game.Tap("OnCancel:2");
    m_game.Step();
    // Taking out place 2 leaves a gap and shifts nothing; the next choice goes into that gap.
    EXPECT_THAT(Food(), ElementsAre(5008, 0, 5003, 5001, 5001));
    // Four pieces cost four times the 400 of one.
    EXPECT_EQ(Text("m_consume"), "1600");
    ChooseNamed("铜雀");
    EXPECT_THAT(Food(), ElementsAre(5008, 5005, 5003, 5001, 5001));
}

TEST_F(FeedingTest, ExactlyEnoughExperienceForecastsALevelAndTheBarFillsOnceTheServerAgrees) {
    OpenOn(IdOf(5002));
    ChooseNamed("青铜爵");
    EXPECT_EQ(Text("m_exp"), "40/40");
    EXPECT_TRUE(Part("m_risespr")->IsVisible());
    m_game.Tap("m_grown");
    m_game.Step(3);
    EXPECT_EQ(m_game.Sent<message::MsgDoTreasureRefine>().back().m_tFed.size(), 1U);
    // The level is already the new one while the bar still runs, and its numbers stay hidden until
    // it is done.
    EXPECT_FALSE(Part("m_exp")->IsVisible());
    EXPECT_EQ(Text("m_type"), "二阶宝物");
    m_game.Step(70);
    EXPECT_TRUE(Part("m_exp")->IsVisible());
    EXPECT_EQ(Text("m_exp"), "0/120");
    EXPECT_EQ(Screen().Candidates().size(), 4U);
}

TEST_F(FeedingTest, AtTheTopNothingMoreIsEaten) {
    OpenOn(Forge(5002, 10));
    EXPECT_EQ(Text("m_exp"), "--/--");
    EXPECT_FALSE(Part<MenuItem>("m_add")->IsEnabled());
    ChooseNamed("传国玉玺");
    m_game.Expect("等级已满");
    // At level 10 a choice only brings up the notice and leaves the places empty.
    EXPECT_THAT(Food(), ElementsAre(0, 0, 0, 0, 0));
}

}  // namespace
}  // namespace view::treasure
