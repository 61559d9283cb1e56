// A card of the equipment picker: one candidate of a list, which its button chooses.
#pragma once

#include "view/smithy/equip_candidates.h"
#include "view/smithy/equip_card.h"

namespace view::smithy {

class VSmithySelectNode : public EquipCard {
public:
    VSmithySelectNode(std::shared_ptr<EquipCandidateTable> table, int32_t key, int position,
                      std::function<void()> callback, std::function<void()> close);

    void UpdateInfo(int position);

private:
    void OnSelect();

    std::shared_ptr<EquipCandidateTable> m_table;
    int32_t m_key;
    int selectindex = 0;
    std::function<void()> m_callback;
    std::function<void()> m_close;
};

}  // namespace view::smithy
