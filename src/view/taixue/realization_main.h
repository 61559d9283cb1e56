// Teaching a ranger a skill from one of the player's books: its four slots, the books, and the chance that a new slot
// opens, or the warning that a learned skill will be forgotten.
#pragma once

#include "model/shop/shop_manager.h"
#include "rules/kungfu/ranger_kungfu.h"
#include "rules/ranger/ranger.h"
#include "view/common/new_table_view.h"
#include "view/core/view.h"

namespace view::taixue {

class VListNode;

class VrealizationMain : public VBase {
public:
    static constexpr std::string_view NAME = "VrealizationMain";

    // Opens with the ranger's record.
    NodePtr create() override;

    // A filled slot's tooltip; at most one is shown.
    void OnClickTab(int slot);
    void OnStartCheck();

private:
    void OnChoose(const BookItem& book, VListNode& cell);
    void ShowChoice(const BookItem* book);
    void ReadBooks();
    void DrawSlots();
    void CloseHint();
    std::string ChanceText() const;

    rules::RangerPtr m_ranger;
    std::vector<BookItem> m_books;
    // Cells are recycled, so only the chosen book's id is kept, and every cell's mark is set from it.
    int64_t m_selectedId = 0;
    int64_t m_bookToSend = 0;
    std::map<int32_t, const rules::KungfuTmpl*> m_slotList;
    NodePtr m_hint;
    NewTableViewPtr m_list;

    OUTLET(Label, m_rangername);
    OUTLET(Label, kungfu_name);
    OUTLET(Sprite, m_kungfuimg);
    OUTLET(Node, selectbook);
    OUTLET(Label, m_select);
    OUTLET(Node, m_headimge);
    OUTLET(Node, scroll_selectlist);
    OUTLET(Node, m_noimge);
    OUTLET(Node, node_slot);

public:
    OUTLET(MenuItem, onStartPracitce);
};

}  // namespace view::taixue
