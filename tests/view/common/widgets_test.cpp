/*
 * Drives the basic widgets one at a time: scrolling lists, a slider, an unrolling scroll, a glow,
 * small icons and star bars. The fixture starts a game and hides the screen it lands on; each test
 * then puts its widget on the scene, moves it by calls, drags, taps or counted frames, and reads
 * positions, sizes or opacity back. The expected figures follow from the sizes given in the test,
 * so changing a cell size or a track means working them out again.
 */
#include "harness/game.h"
#include "view/common/glow_sprite.h"
#include "view/common/old_table_view.h"
#include "view/common/scroll_popup.h"
#include "view/common/slider.h"
#include "view/common/small_icon.h"
#include "view/common/starbar.h"
#include "view/core/view.h"

namespace view {
namespace {

using testing::ElementsAre;

struct Widgets : testing::Test {
    Widgets() {
        m_game.Wait("OnChangeServer");
        // Only the layer is hidden. Widgets must therefore go on the scene, since anything added
        // to this layer would be hidden with it.
        CurLayer().SetVisible(false);
    }

    std::shared_ptr<ScrollView> Placeholder(Size size) { return CurScene().Add<ScrollView>(size); }

    test::Game m_game;
};

// Follows which cells a list asks its source for, then how the offset maps to the thumb of the
// scroll bar.
TEST_F(Widgets, TheRecyclingListCountsFromOneAndMovesItsScrollBar) {
    std::vector<int> asked;
    const DataSource source{[] { return 10; },
                            [](int) {
                                return Size{100, 50};
                            },
                            [&](int index, const NodePtr& old) {
                                asked.push_back(index);
                                // The list hands back a cell that it no longer needs, or none;
                                // ReuseCell turns either into a cell to show.
                                return ReuseCell<Node>(old);
                            }};
    const auto list = NewTableView::Over(*Placeholder({150, 50}), source, ScrollView::Axis::Horizontal);
    list->UpdateCellAtIndex(1);
    // Cells 100 wide in a view of 150 make only the first two visible, so the other eight are not
    // asked for. The last 1 comes from the explicit update.
    EXPECT_THAT(asked, ElementsAre(1, 2, 1));

    const auto thumb = std::make_shared<Node>();
    EnableScrollBar(*list, thumb, 132, 830);
    // Ten cells make 1000, less the 150 in view: 850 to scroll. An offset of -425 is halfway, so
    // the thumb stands at 132 + 698 / 2 = 481. Offsets beyond either end, -900 and 40, hold it at
    // 830 and 132.
    for (const auto& [offset, x] : {std::pair{-425, 481}, {-900, 830}, {40, 132}}) {
        list->SetOffset({static_cast<double>(offset), 0});
        EXPECT_EQ(thumb->Position().x, x);
    }
}

TEST_F(Widgets, AListOverAPlaceholderTakesItsPlaceAndSizeUnderTheParentZAndTagItIsGiven) {
    const DataSource source{[] { return 3; },
                            [](int) {
                                return Size{50, 50};
                            },
                            [](int, const NodePtr& old) { return ReuseCell<Node>(old); }};
    const auto placeholder = Placeholder({150, 50});
    placeholder->SetPosition({20, 30});
    const auto holder = CurScene().Add<Node>();
    // With no parent given, the list joins the placeholder's own parent.
    const auto beside = NewTableView::Over(*placeholder, source, {}, {.z = -1});
    const auto held = NewTableView::Over(*placeholder, source, {}, {.parent = holder.get(), .tag = 2});
    EXPECT_EQ(beside->Parent(), &CurScene());
    EXPECT_EQ(beside->Z(), -1);
    EXPECT_EQ(holder->ChildByTag<NewTableView>(2), held);
    for (const auto& list : {beside, held}) {
        EXPECT_EQ(list->Position(), placeholder->Position());
        EXPECT_EQ(list->ContentSize(), placeholder->ContentSize());
    }
}

TEST_F(Widgets, TheOlderListStacksItsCellsInEitherOrder) {
    using enum OldTableView::FILLORDER;
    // The cells are 10, 20 and 30 high, 60 in all. From the top down, the first one's lower edge
    // is at 60 - 10 = 50, the next at 30 and the last at 0; from the bottom up they start at 0, 10
    // and 30.
    for (const auto& [order, ys] : {std::pair{TOPDOWN, std::array{50, 30, 0}}, {BOTTOMUP, std::array{0, 10, 30}}}) {
        std::vector<NodePtr> cells;
        const DataSource source{[&] { return static_cast<int>(cells.size()); },
                                [](int index) {
                                    return Size{100, 10.0 * index};
                                },
                                [&](int index, const NodePtr&) { return cells.at(index - 1); }};
        const auto view = Placeholder({100, 40});
        const auto list = OldTableView::Init(source, *view, ScrollView::Axis::Vertical, order);
        for (int index = 1; index <= 3; ++index) {
            // The source reads this vector live, so a cell has to be in it before the list is told
            // to insert it.
            cells.push_back(std::make_shared<Node>());
            list->InsertCellAtIndex(index);
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cells[i]->Position().y, ys[i]);
        EXPECT_EQ(view->ContainerSize().height, 60);

        // Adds a null cell. The insertion must throw and leave the list with the three children it
        // had.
        cells.emplace_back();
        EXPECT_THROW(list->InsertCellAtIndex(4), base::ScriptError);
        EXPECT_EQ(list->Children().size(), 3U);
    }
}

TEST_F(Widgets, TheSliderSnapsToTheStrictlyNearerStep) {
    const auto knob = CurScene().Add<Sprite>("view/theme/knob.png");
    int step = 0;
    bool passedTheEnd = false;
    // Five blocks over 100 to 200 lie 25 apart, at 100, 125, 150, 175 and 200. Init writes the
    // held start and the table of positions back into this struct.
    SliderPos track{.InitPos = 0, .MinPos = 100, .MaxPos = 200, .BlockNum = 5, .EternalPos = 300};
    const auto slider = Slider::Init(
        {.MoveEnd = [&](double, int number) { step = number; }, .MoreThanMax = [&] { passedTheEnd = true; }}, *knob,
        track);
    EXPECT_EQ(track.InitPos, 100) << "the caller sees the start held within the track";
    ASSERT_GE(track.PosTable.size(), 5U);
    // The table counts from zero but blocks count from one, so entry 3 is block 4.
    EXPECT_EQ(track.PosTable[3], 175);
    // 162.5 is exactly midway between 150 and 175, and the knob settles on 150; 163 is nearer to
    // 175 and goes there. Drops beyond the track, at 400 and 0, land on its end blocks.
    for (const auto& [to, x, number] : {std::tuple{162.5, 150, 3}, {163, 175, 4}, {400, 200, 5}, {0, 100, 1}}) {
        m_game.Drag(knob->Position(), {to, 300});
        EXPECT_EQ(knob->Position().x, x);
        EXPECT_EQ(step, number);
    }
    EXPECT_TRUE(passedTheEnd);
    // Selecting by number also reports through MoveEnd: step was 1 after the last drag and becomes
    // 4.
    slider->SelectBlock(4);
    EXPECT_EQ(knob->Position().x, 175);
    EXPECT_EQ(step, 4);
}

TEST_F(Widgets, TheScrollUnrollsInFourFrames) {
    struct Scroll : VScrollView {
        Scroll() { AddLayout("ccb/common/handscroll.ccbi"); }
    };
    const auto scroll = CurScene().Add<Scroll>();
    const auto paper = scroll->Member<Sprite>("m_ScrollBarBG");
    const Point home = paper->Position();
    int unrolled = 0;
    scroll->ScrollExten([&] { ++unrolled; });
    // The paper widens by 200 a frame and is capped at 763, which the fourth frame reaches. The
    // fifth shows that it grows no further and that the callback does not run again.
    for (const int width : {200, 400, 600, 763, 763}) {
        m_game.Step();
        EXPECT_EQ(paper->TextureRect().width, width);
    }
    EXPECT_EQ(paper->Position(), home);
    EXPECT_EQ(unrolled, 1);
}

TEST_F(Widgets, AGlowKeepsOnePulseAndFadesWhenStopped) {
    const auto sprite = CurScene().Add<GlowSprite>("view/common/star.png", kWhite);
    const NodePtr glow = sprite->ChildByTag(GlowSprite::GLOW_SPR);
    sprite->StartGlow(5, 40);
    // A second start while the first still runs takes over from it: the opacity checked below is
    // far past the first call's 40.
    sprite->StartGlow(1, 255);
    m_game.Step(59);
    EXPECT_GT(glow->Opacity(), 240);
    sprite->StopGlow();
    m_game.Step(30);
    EXPECT_EQ(glow->Opacity(), 0);
    // Fading to nothing is not enough: no action may be left running on the glow.
    EXPECT_FALSE(glow->HasActions());
}

TEST_F(Widgets, OnlyAnEnabledIconAnswersAndOnlyALeftStarbarHasAHalf) {
    std::vector<int> tapped;
    const auto note = [&](int id) { tapped.push_back(id); };
    CurScene().Add<VSmallIcon>(VSmallIcon::Options{.clickFunc = note, .id = 1001});
    // Set aside at 200 so that the second tap, at 250, falls on this icon and not on the enabled
    // one.
    CurScene().Add<VSmallIcon>(VSmallIcon::Options{.clickFunc = note, .isEnable = false, .id = 1002})->SetX(200);
    m_game.Run("tap 50 50 \n tap 250 50");
    EXPECT_THAT(tapped, ElementsAre(1001));

    // Two levels make a star, so level 5 is two whole stars and a half, three children.
    EXPECT_EQ(VStarbar(5).Children().size(), 3U);
    EXPECT_EQ(VStarbar(5, VStarbar::ALIGNMENT::RIGHT).Children().back()->Position().x, -25);
    // Growth over 200 gives a real level: 1000 two and a half stars, 800 two, 500 one and a half.
    for (const auto& [level, count] : std::to_array<std::pair<double, size_t>>({{5, 3}, {4, 2}, {2.5, 2}, {0.2, 1}}))
        EXPECT_EQ(VStarbar(level).Children().size(), count) << level;
}

}  // namespace
}  // namespace view
