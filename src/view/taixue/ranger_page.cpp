/*
 * Builds a horizontal row of ranger cards and lets each tab supply the way its cards are made.
 * VRangerPage reads the ranger list once, when it is built, and its table calls the factory with
 * an old cell to reuse, the ranger and a function giving the row's place. The tab types differ
 * only in name, filter and factory.
 */
#include "view/taixue/ranger_page.h"

#include "model/ranger/ranger_manager.h"
#include "view/core/view_manager.h"
#include "view/taixue/ranger_cards.h"

namespace view::taixue {
namespace {

constexpr Size CARD{234, 442};
constexpr double BAR_START = 132;
constexpr double BAR_END = 830;

}  // namespace

VRangerPage::VRangerPage(const std::string& owner, int32_t filter, std::optional<Point> offset, CardFactory cards)
    : m_rangers(FindModel<RangerManager>().GetRangerList(filter)) {
    SetName(owner);
    AddLayout("ccb/ranger/listview.ccbi");
    m_list = NewTableView::Over(*m_layerScroll,
                                {.NumberOfCells = [this] { return static_cast<int>(m_rangers.size()); },
                                 .CellSize = [](int) { return CARD; },
                                 .CellAtIndex =
                                     [this, cards = std::move(cards)](int index, const NodePtr& old) {
                                         // Indexes start at 1, so index 1 reads m_rangers[0]. The
                                         // inner function reads the offset when called, not when
                                         // the card is filled, so a tap gets the place the row has
                                         // scrolled to. It holds this, so it must not be called
                                         // after the page is gone.
                                         return cards(old, m_rangers.at(index - 1), [this] { return Offset(); });
                                     }},
                                {.direction = ScrollView::Axis::Horizontal, .pageSize = CARD});
    EnableScrollBar(*m_list, m_sprScrollBarItem.Get(), BAR_START, BAR_END);
    // Set last, since the list must exist before its place can be restored.
    if (offset) m_list->SetOffset(*offset);
}

VListView::VListView(int32_t filter, std::optional<Point> offset)
    : VRangerPage("VListView", filter, offset, [](const NodePtr& old, const rules::RangerPtr& ranger, auto place) {
          auto card = ReuseCell<VGoodsNode>(old, CardKind::LevelUp);
          card->Show(ranger, std::move(place));
          return card;
      }) {}

VWakeListView::VWakeListView(std::optional<Point> offset)
    : VRangerPage("VWakeListView", 0, offset, [](const NodePtr& old, const rules::RangerPtr& ranger, auto place) {
          auto card = ReuseCell<VGoodsNode>(old, CardKind::Wake);
          card->Show(ranger, std::move(place));
          return card;
      }) {}

VRealizationView::VRealizationView(std::optional<Point> offset)
    : VRangerPage("VRealizationView", 0, offset, [](const NodePtr& old, const rules::RangerPtr& ranger, auto place) {
          auto card = ReuseCell<VRealizeNode>(old);
          card->Show(ranger, std::move(place));
          return card;
      }) {}

}  // namespace view::taixue
