// The player's treasures as cards, one of which a ranger is to wear. It opens with the ranger's id, and a choice
// goes straight back.
#pragma once

#include "view/common/tab_bar.h"
#include "view/core/view.h"

namespace view::treasure {

class VTreasureSelect : public VBase {
public:
    static constexpr std::string_view NAME = "VTreasureSelect";

    NodePtr create() override;

    int64_t RangerId() const { return m_rangerId; }

private:
    int64_t m_rangerId = 0;
    TabBar m_tabs{*this, "m_ChildNode"};

    OUTLET(Node, m_ChildNode);
    OUTLET(Node, m_labelTab);
};

}  // namespace view::treasure
