// A row of treasure cards, each leading to feeding (mode 1), recasting (2) or putting it on a ranger (3).
#pragma once

#include "rules/item/item.h"
#include "view/common/new_table_view.h"
#include "view/core/widget.h"

namespace view::treasure {

enum class MODE { GROWN = 1, RECASTING = 2, SELECT = 3 };

class TreasureNode : public Widget {
public:
    // `leave` and `rangerId` only in the select mode; `offset` tells where the card's list stands.
    TreasureNode(MODE mode, rules::TreasurePtr treasure, std::function<void()> leave, int64_t rangerId,
                 std::function<Point()> offset);

    void UpdateInfo(rules::TreasurePtr treasure);

private:
    void LeaveFor(NOTIFY_TAG screen, int hubTab);
    void OnSelect();

    MODE m_mode;
    rules::TreasurePtr m_treasure;
    std::function<void()> m_leave;
    int64_t m_rangerID;
    std::function<Point()> m_offset;

    OUTLET(Node, m_layerNode);
    OUTLET(Node, m_zanwu);
    OUTLET(Sprite, m_sprIcon);
    OUTLET(Label, m_name);
    OUTLET(Label, m_type);
    OUTLET(Label, m_labelphysicatk);
    OUTLET(Label, m_physicatkval);
    OUTLET(Label, m_labelstuntval);
    OUTLET(Node, m_ownerNode);
    OUTLET(MenuItem, my_btngrown);
    OUTLET(MenuItem, my_btnrecasting);
    OUTLET(MenuItem, m_select);
};

class VTreasureList : public Widget {
public:
    // Every treasure of the player, worn ones first, padded to four cards.
    VTreasureList(MODE mode, std::optional<Point> offset, const std::function<void()>& leave = {},
                  int64_t rangerId = 0);

    const rules::TreasureList& Treasures() const { return m_treasures; }

private:
    rules::TreasureList m_treasures;
    NewTableViewPtr m_list;

    OUTLET(Node, m_layerScroll);
    OUTLET(Node, m_sprScrollBarItem);
};

}  // namespace view::treasure
