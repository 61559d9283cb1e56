/*
 * Runs a table view in a simulated stage and checks which cells it builds, where they lie and how
 * it scrolls. The source that Open hands over reads the fixture's fields when it is called, so a
 * test changes m_count or m_reuses and lets the table ask again. Taps come back through OnCell
 * into m_log. Animated moves need frames stepped before their end can be checked.
 */
#include <fmt/format.h>

#include "platform/stage.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Axis = ScrollView::Axis;

// Cells of 100 x 100, each one button that shows its index, in a view of three of them.
class TableViewTest : public test::Stage {
protected:
    TableViewTest() {
        On("OnCell", [this](int tag) { m_log.push_back(std::to_string(tag)); });
    }

    void Open(Axis axis, TableView::FillOrder order = TableView::FillOrder::TopDown) {
        const TableSource source{[this] { return m_count; },
                                 [](int) {
                                     return Size{100, 100};
                                 },
                                 [this](int index, const NodePtr& old) { return Cell(index, old); }};
        const Size view = axis == Axis::Vertical ? Size{100, 300} : Size{300, 100};
        m_table = m_engine.Scene().Add<TableView>(view, axis, source, order);
        m_table->Reload();
    }

    // Tag and caption are set on both paths, because a recycled cell still carries its former
    // index.
    NodePtr Cell(int index, NodePtr cell) {
        if (!cell || !m_reuses) {
            cell = Load(R"(<button name="button" at="50 50" size="100" text="?" on="OnCell" priority="-2"/>)", *this);
            ++m_built;
        }
        cell->Find("button")->SetTag(index);
        cell->Find<MenuItem>("button")->Caption()->SetNumber(index);
        return cell;
    }

    void DragAndSettle(Point from, Point to) {
        m_driver.Drag(from, to);
        m_driver.Step(60);
    }

    TableViewPtr m_table;
    int m_count = 50;
    int m_built = 0;
    bool m_reuses = true;
};

TEST_F(TableViewTest, BuildsOnlyWhatIsInViewAndReusesIt) {
    Open(Axis::Vertical);
    EXPECT_THAT(m_driver.Texts(), ElementsAre("0", "1", "2"));
    EXPECT_EQ(m_table->CellAt(0)->ToWorld({}), (Point{0, 200}));
    m_table->SetOffset(m_table->MaxOffset(), true);
    m_driver.Step(30);
    EXPECT_THAT(m_driver.Texts(), ElementsAre("47", "48", "49"));
    // Three cells fill the view at rest, but in mid-scroll it can touch four, so one more is
    // loaded and reuse covers the rest.
    EXPECT_EQ(m_built, 4);
}

TEST_F(TableViewTest, AReloadKeepsItsPlaceWithinTheNewLimits) {
    Open(Axis::Vertical);
    // Ten rows below the top. The reload keeps that distance, not the raw offset: the lowest
    // offset goes from 300 - 5000 = -4700 to 300 - 2000 = -1700, and row 10 still comes first.
    m_table->SetOffset(m_table->MinOffset() + Point{0, 1000});
    m_count = 20;
    m_table->Reload();
    EXPECT_THAT(m_driver.Texts(), ElementsAre("10", "11", "12"));
    m_count = 2;
    m_table->Reload();
    EXPECT_EQ(m_table->CellAt(0)->ToWorld({}), (Point{0, 200}));
    m_count = 0;
    m_table->Reload();
    EXPECT_THAT(m_driver.Texts(), IsEmpty());
}

TEST_F(TableViewTest, FillsFromTheBottomOnRequest) {
    Open(Axis::Vertical, TableView::FillOrder::BottomUp);
    EXPECT_EQ(m_table->CellAt(0)->ToWorld({}), Point());
    EXPECT_EQ(m_table->CellAt(2)->ToWorld({}), (Point{0, 200}));
}

TEST_F(TableViewTest, ADragFromAButtonScrollsAndDoesNotTapIt) {
    Open(Axis::Horizontal);
    DragAndSettle({250, 50}, {100, 50});
    EXPECT_NEAR(m_table->Offset().x, -150, 1e-6);
    EXPECT_THAT(m_log, IsEmpty());
    // At offset -150, x = 100 is 250 in the content, which is cell 2; a move of 3 is small enough
    // to stay a tap.
    m_driver.Drag({100, 50}, {103, 50});
    EXPECT_THAT(m_log, ElementsAre("2"));
}

TEST_F(TableViewTest, SettlesOnPagesAndWithinItsEnds) {
    Open(Axis::Horizontal);
    m_table->SetPageSize({100, 100});
    // Each drag starts where the one before it settled: 10 falls back, 30 turns a page, and 230
    // from -100 ends at -300.
    const std::pair<double, double> dragsAndOffsets[] = {{80, 0}, {-10, 0}, {-30, -100}, {-230, -300}, {30, -200}};
    for (const auto& [drag, offset] : dragsAndOffsets) {
        DragAndSettle({250, 50}, {250 + drag, 50});
        EXPECT_EQ(m_table->Offset().x, offset) << drag;
    }
    m_engine.GetInput().Wheel({50, 50}, -1);
    m_driver.Step(30);
    EXPECT_EQ(m_table->Offset().x, -300);
}

TEST_F(TableViewTest, ACellCanBeRebuiltFromInsideItsOwnTap) {
    m_reuses = false;
    // Takes the place of the fixture's handler. UpdateCell builds a new cell while the old button
    // is still in its own call, so item must outlast that.
    On("OnCell", [this](int tag, MenuItem& item) {
        m_table->UpdateCell(tag);
        m_table->UpdateCell(99);
        m_log.push_back(item.Caption()->Text());
    });
    Open(Axis::Vertical);
    m_driver.Tap("OnCell:1");
    m_driver.Tap("OnCell:1");
    EXPECT_THAT(m_log, ElementsAre("1", "1"));
    // Three from Open and one for each tap; index 99 is beyond the 50 cells and builds nothing.
    EXPECT_EQ(m_built, 5);
}

TEST_F(TableViewTest, FollowsItsViewSizeAndReportsMovesMadeByCode) {
    Open(Axis::Horizontal);
    m_table->OnScroll([this] { m_log.push_back(fmt::format("{}", m_table->Offset().x)); });
    m_table->SetViewSize({0, 100});
    m_table->SetOffset({-550, 0});
    EXPECT_FALSE(m_table->CellAt(5));
    // At offset -550 a width of 100 spans 550 to 650, which touches cells 5 and 6.
    m_table->SetViewSize({100, 100});
    EXPECT_TRUE(m_table->CellAt(5) && m_table->CellAt(6));
    m_table->SetBounces(false);
    m_table->SetOffset({-9999, 0});
    EXPECT_THAT(m_log, ElementsAre("-550", "-4900"));
}

}  // namespace
}  // namespace platform
