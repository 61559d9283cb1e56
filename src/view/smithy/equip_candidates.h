// The pieces that the equipment picker offers, and which of them is chosen.
#pragma once

#include "base/lookup.h"
#include "rules/item/item.h"

namespace view::smithy {

struct EquipCandidates {
    rules::EquipmentList m_pieces;
    int m_chosen = 1;

    // Null when the position names no piece. Positions count from 1.
    rules::EquipmentPtr At(int position) const {
        const rules::EquipmentPtr* piece = base::At(m_pieces, position);
        return piece ? *piece : nullptr;
    }
    rules::EquipmentPtr Chosen() const { return At(m_chosen); }
};

// Shared between whoever builds it and the picker, which writes its choice here and then calls back.
using EquipCandidateTable = std::map<int32_t, EquipCandidates>;

}  // namespace view::smithy
