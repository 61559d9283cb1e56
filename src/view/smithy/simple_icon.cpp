/*
 * Shows an ingredient's icon with its count, and decides at construction where a press will lead.
 * The visibility of m_changeNode records that decision, and OnClick reads it back.
 */
#include "view/smithy/simple_icon.h"

#include "model/item/item_manager.h"
#include "view/core/view.h"
#include "view/smithy/detail_info.h"

namespace view::smithy {

VSmithySimpleIcon::VSmithySimpleIcon(int32_t tmplId, int32_t needed, int64_t have,
                                     std::shared_ptr<EquipCandidateTable> candidates, rules::EquipmentPtr piece)
    : m_tmplId(tmplId), m_have(have), m_candidates(std::move(candidates)), m_piece(std::move(piece)) {
    On("OnClick", [this] { OnClick(); });
    AddLayout("ccb/smithy/simpleicon.ccbi");
    m_selectMenu->SetEnabled(true);
    if (Picture icon = FindModel<ItemManager>().GetItemIcon(tmplId)) m_barhead->SetPicture(icon);
    // With 2 needed, having 1 hides the mark even for equipment, so a press opens the details
    // instead.
    m_changeNode->SetVisible(m_candidates && have >= needed);
    m_itemNum->SetText(fmt::format("{}/{}", have, needed));
}

void VSmithySimpleIcon::OnClick() {
    if (m_changeNode->IsVisible()) {
        // The picker writes the choice into the table, which comes back with this screen.
        AddReturnView(NOTIFY_TAG::SMITHY_HANDLE_OPEN, 2, m_piece, m_candidates);
        // The callback does nothing because the return view above carries the same table, but the
        // picker logs a missing one.
        AddNotification(NOTIFY_TAG::SMITHY_SELECT_VIEW, m_candidates, m_tmplId, [] {});
        return;
    }
    VSmithyDetailInfo::Open({.itemtmpl = FindModel<ItemManager>().GetItemTmpl(m_tmplId), .num = m_have});
}

}  // namespace view::smithy
