// The equipment picker: the candidates of one list of a shared table, of which the player picks one. It writes the
// choice into the table, calls its opener back and returns. It opens with (table, key, callback, kind for the title).
#pragma once

#include "view/core/view.h"
#include "view/smithy/equip_candidates.h"

namespace view::smithy {

class VSmithySelectView : public VBase {
public:
    static constexpr std::string_view NAME = "VSmithySelectView";

    NodePtr create() override;

    const std::shared_ptr<EquipCandidateTable>& Table() const { return m_table; }
    int32_t Key() const { return m_key; }
    const Param::Callback& Callback() const { return m_callback; }

private:
    // The tutorial's way to equip a piece: (piece id, ranger id).
    void OnGuideEquip();

    std::shared_ptr<EquipCandidateTable> m_table;
    int32_t m_key = 0;
    Param::Callback m_callback;

    OUTLET(Node, m_layerScroll);
    OUTLET(Label, m_tagName);
};

}  // namespace view::smithy
