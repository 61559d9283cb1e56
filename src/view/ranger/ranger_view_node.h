// One cell of the ranger screen's strip.
#pragma once

#include "view/core/widget.h"
#include "view/ranger/list_entry.h"

namespace view::ranger {

class VRangerViewNode : public Widget {
public:
    static constexpr Size SIZE{175, 170};

    // `select` is called on each click with the position from the latest Update, or 0 before the
    // first.
    explicit VRangerViewNode(std::function<void(int position)> select);
    // Sets every part that depends on the entry, so one cell can show different entries in turn.
    void Update(const ListEntry& entry, int position, int selected);

private:
    int m_nIndex = 0;
    OUTLET(MenuItem, m_btnMain);
    OUTLET(Node, m_head);
    OUTLET(Label, m_labelName);
    OUTLET(Sprite, m_profession);
    OUTLET(Node, m_soul);
    OUTLET(Label, m_num);
    OUTLET(Node, m_sprdot);
};

}  // namespace view::ranger
