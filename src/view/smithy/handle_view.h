// The strengthen and refine screen of one piece: two pages on two tabs, built anew whenever the piece changes.
// It opens with (tab, the piece, the candidate table or nothing).
#pragma once

#include "view/common/tab_bar.h"
#include "view/core/view.h"
#include "view/smithy/equip_candidates.h"

namespace view::smithy {

class VSmithyHandle : public VBase {
public:
    static constexpr std::string_view NAME = "VSmithyHandle";
    enum TAB { REFINE = 1, REBUILD = 2 };

    NodePtr create() override;

    void OnClickTab(int tag);

    const rules::EquipmentPtr& Piece() const { return m_piece; }
    const std::shared_ptr<EquipCandidateTable>& Candidates() const { return m_candidates; }

private:
    void BuildPages();
    // After a strengthen the same piece, after a refine the new one.
    void OnInfoUpdate();

    int pageTab = REFINE;
    rules::EquipmentPtr m_piece;
    std::shared_ptr<EquipCandidateTable> m_candidates;
    TabBar m_tabs{*this, "m_listNode"};

    OUTLET(Node, m_listNode);
};

}  // namespace view::smithy
