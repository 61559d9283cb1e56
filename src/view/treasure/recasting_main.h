// Recasting the skill of a treasure's slot, free a few times a day and then for gold. A result waits beside the
// current skill until it is kept. It opens with the treasure's id.
#pragma once

#include "rules/item/item.h"
#include "view/core/view.h"

namespace view::treasure {

class VRecastingMain : public VBase {
public:
    static constexpr std::string_view NAME = "VRecastingMain";

    NodePtr create() override;

    void OnDetail(int tag);

private:
    void Refresh();
    void ShowDetails();
    void ShowFreeRecasts();
    void Tick();
    void OnRecasting();

    int64_t itemId = 0;
    rules::TreasurePtr m_treasure;
    int m_nTag = 1;
    int64_t m_free = 0;

    OUTLET(Label, m_itemname);
    OUTLET(Sprite, m_sprIcon);
    OUTLET(Node, m_labelTab);
    OUTLET(Menu, m_Menu);
    OUTLET(Label, m_current);
    OUTLET(Label, m_new);
    OUTLET(Label, m_currentname);
    OUTLET(Label, m_currentdesc);
    OUTLET(Label, m_newname);
    OUTLET(Label, m_newdesc);
    OUTLET(Node, m_noimge);
    OUTLET(MenuItem, my_save);
    OUTLET(Label, m_consume);
    OUTLET(Node, m_consumenode);
    OUTLET(Label, m_gratis);
    OUTLET(Label, m_labelTime);
};

}  // namespace view::treasure
