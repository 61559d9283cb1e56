// Opening items and selling them.
#pragma once

#include "message/item.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result ITEM_NOT_USABLE{0x3501};

class Backpack : public Feature {
public:
    explicit Backpack(Player& player);

private:
    void Sell(int64_t id, int32_t count);
    // For a single item and possibly fractional; Sell multiplies by the count before it converts
    // to whole coins.
    double UnitPrice(const rules::ItemBase& item) const;
    message::MsgAckUseItem Use(const message::MsgDoUseItem& request);
    // The count is in items, not uses. Returns what the rewards feature reports as granted.
    rules::Drops Open(int64_t id, int32_t count);
};

}  // namespace server
