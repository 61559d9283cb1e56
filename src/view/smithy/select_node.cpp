/*
 * Ties a picker card to one position in a shared candidate list. A press writes that position into
 * the table, then tells the opener, then closes the picker.
 */
#include "view/smithy/select_node.h"

#include "view/smithy/detail_info.h"

namespace view::smithy {

VSmithySelectNode::VSmithySelectNode(std::shared_ptr<EquipCandidateTable> table, int32_t key, int position,
                                     std::function<void()> callback, std::function<void()> close)
    : m_table(std::move(table)), m_key(key), m_callback(std::move(callback)), m_close(std::move(close)) {
    On("OnSelect", [this] { OnSelect(); });
    On("OnDetail", [this] {
        if (ShowsPiece()) VSmithyDetailInfo::Open({.item = m_equipment, .num = 1});
    });
    AddLayout("ccb/smithy/selectnode.ccbi");
    UpdateInfo(position);
}

void VSmithySelectNode::UpdateInfo(int position) {
    selectindex = position;
    // A missing list gives a null piece, and a press on a card without a piece does nothing.
    const EquipCandidates* list = base::Find(*m_table, m_key);
    ShowPiece(list ? list->At(position) : nullptr);
}

void VSmithySelectNode::OnSelect() {
    if (!ShowsPiece()) return;
    // The choice is stored as a position, not a piece, so it holds only while the list keeps its
    // order.
    m_table->at(m_key).m_chosen = selectindex;
    if (m_callback) m_callback();
    m_close();
}

}  // namespace view::smithy
