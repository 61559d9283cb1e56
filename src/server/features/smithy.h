// Strengthening equipment star by star, and refining a piece at its top star into the next tier.
#pragma once

#include "message/equipment.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result STARS_FULL{0x1E03};
inline constexpr Result STARS_NOT_FULL{0x1E04};
inline constexpr Result NO_NEXT_TIER{0x1E05};
inline constexpr Result BROKEN_RECIPE{0x1E06};
inline constexpr Result NOT_AN_INGREDIENT{0x1E07};
inline constexpr Result INGREDIENT_NOT_CHOSEN{0x1E000D};

class Smithy : public Feature {
public:
    explicit Smithy(Player& player);

private:
    void Strengthen(const message::MsgDoRefineEquipment& request);
    message::MsgAckRebuildEquipment Refine(const message::MsgDoRebuildEquipment& request);
    // Takes the chosen piece of an ingredient and, for a count above one, the player's weakest others.
    void ConsumePieces(int32_t tmplId, int32_t count, int64_t chosen, int64_t refined);
};

}  // namespace server
