// One tab of the backpack. It reloads after a use or a sale, not at every item push.
#pragma once

#include "rules/item/item.h"
#include "view/common/new_table_view.h"
#include "view/core/widget.h"

namespace view::backpack {

class VItemList : public Widget {
public:
    explicit VItemList(int tag);

private:
    void Reload(int tag);

    std::vector<rules::ItemList> m_rows;
    NewTableViewPtr m_list;
};

}  // namespace view::backpack
