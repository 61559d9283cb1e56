// The popup of one owned treasure: level, attribute, price, source and skill slots; the way to the city that drops
// it, and from the backpack its sale.
#pragma once

#include "model/item/smithy_presenter.h"

namespace view::treasure::VTreasureInfo {

// The same tag as the item popup's: closing either closes whichever is open.
inline constexpr std::string_view NAME = "VTreasureInfo";
inline constexpr int TAG = 167;

// `itemtmpl` names the source city in place of the treasure's own; `num` is not used.
void Open(rules::TreasurePtr treasure, const rules::ItemTmpl* itemtmpl = nullptr, int64_t num = 1, bool showtype = true,
          model::ITEM_OPEN_TYPE type = model::ITEM_OPEN_TYPE::ORDINARY);

}  // namespace view::treasure::VTreasureInfo
