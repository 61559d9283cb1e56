// Earlier forms of the academy that no module of the game loads: a ranger popup on an academy layout, a realization
// screen without a choice of book, and its book list.
#pragma once

#include "rules/item/item_tmpl.h"
#include "rules/ranger/ranger.h"
#include "view/common/old_table_view.h"
#include "view/core/view.h"
#include "view/ranger/ranger_total_info.h"

namespace view::taixue {

class VRangerInfo : public ranger::VRangerTotalInfo {
public:
    // Nothing for no ranger or a placeholder.
    static void Open(const rules::RangerPtr& ranger);
    explicit VRangerInfo(const rules::Ranger& ranger);
};

class VmainRealization : public VBase {
public:
    static constexpr std::string_view NAME = "VmainRealization";

    // Opens with a ranger id and the icon ids of five slots. Its book stays 0: it has no choice of book.
    NodePtr create() override;

private:
    int64_t m_rangerId = 0;
    int64_t m_book = 0;

    OUTLET(Label, m_rangername);
    OUTLET(Sprite, m_headimge);
    OUTLET(Label, kungfu_name);
    OUTLET(Node, node_slot);
};

// The prototype's cell: a book template, or a placeholder.
class VPrototypeBook : public Widget {
public:
    explicit VPrototypeBook(const rules::ItemTmpl* tmpl);

private:
    OUTLET(Node, m_gou);
    OUTLET(Sprite, m_kungfuimg);
    OUTLET(Label, m_kungfuname);
    OUTLET(Label, m_kungfudes);
    OUTLET(Node, m_kungfulayer);
    OUTLET(Node, m_zanwu);
};

class VraealizationList : public Widget {
public:
    VraealizationList();

private:
    std::vector<const rules::ItemTmpl*> m_books;
    std::shared_ptr<ScrollView> m_scroll;
    std::shared_ptr<OldTableView> m_list;

    OUTLET(Node, m_layerScroll);
};

}  // namespace view::taixue
