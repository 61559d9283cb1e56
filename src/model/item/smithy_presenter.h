// The overlays of the smithy and the treasure screens that are opened from outside them.
#pragma once

#include "rules/item/item.h"

namespace model {

// Only from the backpack can an item be used or sold.
enum class ITEM_OPEN_TYPE { ORDINARY = 1, BACKPACK = 2 };

class SmithyPresenter {
public:
    enum class Success { Strengthened = 1, TierUpgraded = 2 };

    virtual ~SmithyPresenter() = default;

    virtual void OpenStrengthen(Success type) = 0;
    virtual void OpenTreasureInfo(rules::TreasurePtr treasure, const rules::ItemTmpl* itemtmpl, int64_t num,
                                  bool showtype, ITEM_OPEN_TYPE type) = 0;
};

}  // namespace model
