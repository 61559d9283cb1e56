/*
 * Builds a scrolling row of tabs and swaps the page below it when one is chosen. The tabs are read
 * into m_tabs before the table is made over them, and the cells ask for their data through
 * callbacks. Each choice, the opening one included, passes through OnClickTab, which changes the
 * page first and the highlight afterwards.
 */
#include "view/activity/activity_screen.h"

#include "view/activity/title_node.h"

namespace view::activity {
namespace {

constexpr Size kCellSize{175, 176};

}  // namespace

NodePtr ActivityScreen::create() {
    const Params& params = curNotifyParam();
    const int index = params.Int(1, 1);
    const std::optional<Point> offset = params.FindPoint(2);
    // For a guide that acts for the player; the tabs' own buttons call it as well.
    Offer("OnClickTab", [this](int tab) { OnClickTab(tab); });
    NodePtr root = LoadLayout("ccb/activity/activitymain.ccbi");
    m_tabs = ShownTabs();

    const DataSource source{
        .NumberOfCells = [this] { return static_cast<int>(m_tabs.size()); },
        .CellSize = [](int) { return kCellSize; },
        .CellAtIndex = [this](int i, const NodePtr& old) -> NodePtr {
            // The table counts its cells from 1 and the vector from 0.
            const rules::ActivityTmpl& tmpl = m_tabs.at(i - 1);
            return RefillCell<VActivityTitleNode>(
                old, [&](VActivityTitleNode& cell) { cell.Update(tmpl, i, m_nCurIndex); }, tmpl, i,
                [this](int tab) { OnClickTab(tab); }, [this](int32_t type) { return InfoNum(type); });
        },
    };
    m_tabList = NewTableView::Over(*m_layerScroll, source, {.direction = ScrollView::Axis::Horizontal}, {.z = -1});
    if (offset) m_tabList->SetOffset(*offset);

    // The list must exist by now, since the choice redraws a cell, and its offset must be set,
    // since OnChosen receives it.
    OnClickTab(index);
    // The dots only: the chosen tab and its page stay as they are.
    Listen(NOTIFY_TAG::ACTIVITY_STATUS_UPDATE, [this] { m_tabList->Reload(); });
    return root;
}

void ActivityScreen::OnClickTab(int index) {
    if (m_tabs.empty()) return;
    if (index < 1 || index > std::ssize(m_tabs)) index = 1;
    const rules::ActivityTmpl& tmpl = m_tabs[index - 1];
    if (Picture background = LoadPicture(tmpl.m_sBGImg)) m_sprBG->SetPicture(background);
    m_sprBG->RemoveAllChildren();
    if (NodePtr page = MakePage(tmpl, index)) m_sprBG->AddChild(page, 0, TAG_PAGE);

    // The cells compare themselves with m_nCurIndex, so it changes before either is redrawn: going
    // from tab 2 to tab 4 it becomes 4, then cell 2 loses the highlight and cell 4 gains it. On
    // the first choice previous is 0 and there is no old cell.
    const int previous = std::exchange(m_nCurIndex, index);
    if (previous > 0) RedrawCell(previous);
    RedrawCell(index);
    OnChosen(m_tabList->Offset());
}

void ActivityScreen::RedrawCell(int index) {
    m_tabList->UpdateCellAtIndex(index);
}

}  // namespace view::activity
