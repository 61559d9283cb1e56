/*
 * Holds one piece and its two pages, and shows the page of the chosen tab. The piece and the
 * candidate table arrive with the notification; a later update fetches the piece again and builds
 * both pages anew. The table is shared with the rebuild page, so choices outlive the old pages for
 * as long as the piece keeps its id.
 */
#include "view/smithy/handle_view.h"

#include "model/item/item_manager.h"
#include "view/smithy/rebuild_page.h"
#include "view/smithy/refine_page.h"

namespace view::smithy {

NodePtr VSmithyHandle::create() {
    const Params params = curNotifyParam();
    pageTab = params.Int(1, REFINE);
    m_piece = params.Record<rules::Equipment>(2);
    // Checked before anything is built, because the rebuild page dereferences the piece without a
    // test.
    if (!m_piece || m_piece->m_nID == 0) {
        base::LogError("the smithy was asked to open without a piece");
        return nullptr;
    }
    m_candidates = params.Record<EquipCandidateTable>(3);
    if (!m_candidates) m_candidates = std::make_shared<EquipCandidateTable>();

    On("OnClickTab", [this](int tag) { OnClickTab(tag); });
    NodePtr root = LoadLayout("ccb/smithy/smithyhandle.ccbi");
    BuildPages();
    OnClickTab(pageTab);
    Listen(NOTIFY_TAG::SMITHY_HANDLE_CHANGE, [this] { OnClickTab(curNotifyParam().Int(1, REFINE)); });
    Listen(NOTIFY_TAG::SMITHY_HANDLEINFO_UPDATE, [this] { OnInfoUpdate(); });
    return root;
}

void VSmithyHandle::OnClickTab(int tag) {
    pageTab = tag;
    m_tabs.Choose(tag);
}

void VSmithyHandle::BuildPages() {
    m_listNode->RemoveAllChildren();
    m_listNode->AddChild(std::make_shared<VSmithyRefine>(m_piece), 0, REFINE);
    m_listNode->AddChild(std::make_shared<VSmithyRebuild>(m_piece, m_candidates), 0, REBUILD);
}

void VSmithyHandle::OnInfoUpdate() {
    // A message without an id means that the current piece has changed; one with an id names the
    // piece to show from now on.
    const std::optional<int64_t> made = curNotifyParam().FindInt64(1);
    const int64_t id = made.value_or(m_piece->m_nID);
    rules::EquipmentPtr piece = FindModel<ItemManager>().GetItem<rules::Equipment>(id);
    if (!piece) return base::LogError("the smithy has no piece {} to show", id);
    // The choices were for the old piece's recipe, and the pieces they name may be gone.
    if (id != m_piece->m_nID) m_candidates = std::make_shared<EquipCandidateTable>();
    m_piece = std::move(piece);
    BuildPages();
    // The new pages know nothing of the tab that was open, so it is chosen again.
    OnClickTab(pageTab);
}

}  // namespace view::smithy
