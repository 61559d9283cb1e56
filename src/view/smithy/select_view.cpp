/*
 * Lays out the candidates of one list as a horizontal row of cards. The notification's parameters
 * supply the table and key that the cells read, and the callback that each card runs after a
 * choice. A card also gets a way to close this view, so a choice ends in OnReturn, as does the
 * tutorial's equip request.
 */
#include "view/smithy/select_view.h"

#include "message/equipment.h"
#include "model/item/equipment_manager.h"
#include "view/common/new_table_view.h"
#include "view/smithy/select_node.h"

namespace view::smithy {
namespace {

constexpr Size kCellSize{236, 441};

}  // namespace

NodePtr VSmithySelectView::create() {
    const Params params = curNotifyParam();
    m_table = params.Record<EquipCandidateTable>(1);
    m_key = params.Int(2);
    m_callback = params.Callback(3);
    const auto kind = params.Enum<rules::POS_TYPE>(4, rules::POS_TYPE::ALL);
    if (!m_callback) base::Log("the equipment picker has no one to tell of the choice");
    // An empty table stands in for a missing one, so the cell count below can still dereference
    // m_table and comes out as 0.
    if (!m_table || !m_table->contains(m_key)) {
        base::LogError("the equipment picker has no list {}", m_key);
        m_table = std::make_shared<EquipCandidateTable>();
    }
    NodePtr root = LoadLayout("ccb/smithy/smithyselect.ccbi");

    const DataSource cards{
        .NumberOfCells = [this] { return static_cast<int>(base::ValueOr(*m_table, m_key).m_pieces.size()); },
        .CellSize = [](int) { return kCellSize; },
        .CellAtIndex = [this](int index, const NodePtr& oldCell) -> NodePtr {
            // A reused card gets just a new index. Its table, key and callbacks stay as they were,
            // which works because this view keeps to one list.
            return RefillCell<VSmithySelectNode>(
                oldCell, [index](VSmithySelectNode& card) { card.UpdateInfo(index); }, m_table, m_key, index,
                m_callback, [this] { OnReturn(); });
        },
    };
    NewTableView::Over(*m_layerScroll, cards, {.direction = ScrollView::Axis::Horizontal, .pageSize = kCellSize});
    Listen(NOTIFY_TAG::GUIDE_EQUIP, [this] { OnGuideEquip(); });
    m_tagName->SetText(GetDesc(EquipmentManager::POS_NAME(kind)));
    return root;
}

void VSmithySelectView::OnGuideEquip() {
    const Params params = curNotifyParam();
    const std::optional<int64_t> piece = params.FindInt64(1);
    const std::optional<int64_t> ranger = params.FindInt64(2);
    // Both ids are needed for the request. If either is missing, the picker stays open.
    if (!piece || !ranger) return;
    SendMsg(message::MsgDoEquipEquipment{.m_nEid = *piece, .m_nRid = *ranger});
    OnReturn();
}

}  // namespace view::smithy
