// An academy tab: all the player's rangers as a paged row of large cards. Before a card's button leaves the academy,
// it pushes the academy with its tab and this row's place, so that coming back shows the same place.
#pragma once

#include "rules/ranger/ranger.h"
#include "view/common/new_table_view.h"
#include "view/core/widget.h"

namespace view::taixue {

// What a card is given: its entry, and the row's place when it was tapped.
using CardFactory =
    std::function<NodePtr(const NodePtr& oldCell, const rules::RangerPtr& ranger, std::function<Point()> offset)>;

class VRangerPage : public Widget {
public:
    VRangerPage(const std::string& owner, int32_t filter, std::optional<Point> offset, CardFactory cards);

    Point Offset() const { return m_list->Offset(); }

private:
    rules::RangerList m_rangers;
    NewTableViewPtr m_list;

    OUTLET(Node, m_layerScroll);
    OUTLET(Sprite, m_sprScrollBarItem);
};

// Tab 1: each card leads to the level-up screen.
struct VListView : VRangerPage {
    VListView(int32_t filter, std::optional<Point> offset);
};

// Tab 2: each card leads to the awakening screen.
struct VWakeListView : VRangerPage {
    explicit VWakeListView(std::optional<Point> offset);
};

// Tab 3: each card leads to learning a skill, and tells how many the ranger knows.
struct VRealizationView : VRangerPage {
    explicit VRealizationView(std::optional<Point> offset);
};

}  // namespace view::taixue
