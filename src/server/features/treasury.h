// Feeding treasures to one another, and recasting the skills of their slots: free a few times a day, then for gold.
#pragma once

#include "message/treasure.h"
#include "rules/item/item.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result TREASURE_AT_TOP{0x3C01};
inline constexpr Result NOT_FOOD{0x3C02};
inline constexpr Result NO_SUCH_SLOT{0x3C03};
inline constexpr Result SLOT_LOCKED{0x3C04};
inline constexpr Result NOTHING_TO_KEEP{0x3C05};

class Treasury : public Feature {
public:
    explicit Treasury(Player& player);

    void Saved(Archive& save) override { save("day", m_day); }
    // The free recasts come back each day.
    void CatchUp() override;

private:
    void Feed(const message::MsgDoTreasureRefine& request);
    void Recast(const message::MsgDoTreasureRebuild& request);
    void Keep(const message::MsgDoTreasureRebuildConfirm& request);
    // The slot as the client sees it, of a treasure that the player has.
    rules::TreasureBuff SlotOf(int64_t treasureId, int32_t slot) const;
    void PayForRecast(const rules::Treasure& treasure);

    int64_t m_day = 0;
};

}  // namespace server
