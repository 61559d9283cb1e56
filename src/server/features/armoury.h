// Putting equipment and treasures on rangers, and what these add to their attributes.
#pragma once

#include "message/equipment.h"
#include "message/treasure.h"
#include "server/features/rangers.h"

namespace server {

inline constexpr Result WRONG_PROFESSION{0x1E01};
inline constexpr Result RANGER_LEVEL_TOO_LOW{0x1E02};

class Armoury : public Feature {
public:
    explicit Armoury(Player& player);

private:
    message::MsgAckEquipEquipment Equip(const message::MsgDoEquipEquipment& request);
    void EquipTreasure(const message::MsgDoTreasureEquip& request);
    // Whatever the ranger wore in that position goes back to the backpack.
    void Wear(int64_t itemId, int64_t rangerId);
    void AddBonuses(int64_t rangerId, AttrBonus& bonus) const;
};

}  // namespace server
