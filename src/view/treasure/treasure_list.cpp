/*
 * Builds a horizontal table of cards over one snapshot of the player's treasures and turns a tap
 * on a card into a request or a change of screen. The mode decides which action button a card
 * shows and stays fixed for the card's life, so a recycled card needs only UpdateInfo.
 * Placeholders may pad the row, and the tap handlers ignore a card that holds one. Growing and
 * recasting go through LeaveFor, which records the way back first; selecting sends the request and
 * then calls leave.
 */
#include "view/treasure/treasure_list.h"

#include "message/treasure.h"
#include "model/item/equipment_manager.h"
#include "model/item/item_manager.h"
#include "model/item/treasure_manager.h"
#include "view/common/label_colors.h"
#include "view/core/view.h"
#include "view/smithy/detail_info.h"
#include "view/smithy/equip_card.h"
#include "view/treasure/treasure_slots.h"

namespace view::treasure {
namespace {

constexpr Size kCellSize{234, 442};
constexpr double kThumbLeft = 132;
constexpr double kThumbRight = 830;

}  // namespace

TreasureNode::TreasureNode(MODE mode, rules::TreasurePtr treasure, std::function<void()> leave, int64_t rangerId,
                           std::function<Point()> offset)
    : m_mode(mode), m_leave(std::move(leave)), m_rangerID(rangerId), m_offset(std::move(offset)) {
    On("OnGrown", [this] { LeaveFor(NOTIFY_TAG::VGROWNMAIN_OPEN, 1); });
    On("OnRecasting", [this] { LeaveFor(NOTIFY_TAG::VRECASTINGMAIN_OPEN, 2); });
    On("OnSelect", [this] { OnSelect(); });
    On("OnDetail", [this] {
        if (!rules::IsPlaceholder(m_treasure)) smithy::VSmithyDetailInfo::Open({.item = m_treasure, .num = 1});
    });
    AddLayout("ccb/treasure/grownnode.ccbi");
    // UpdateInfo writes to the outlets, so the layout has to be loaded before it runs.
    UpdateInfo(std::move(treasure));
    my_btngrown->SetVisible(mode == MODE::GROWN);
    my_btnrecasting->SetVisible(mode == MODE::RECASTING);
    m_select->SetVisible(mode == MODE::SELECT);
}

void TreasureNode::UpdateInfo(rules::TreasurePtr treasure) {
    m_treasure = std::move(treasure);
    const bool isTreasure = !rules::IsPlaceholder(m_treasure);
    m_layerNode->SetVisible(isTreasure);
    m_zanwu->SetVisible(!isTreasure);
    // A placeholder stops here; the texts of an earlier treasure may remain in the hidden layer.
    if (!isTreasure) return;

    const rules::Treasure& shown = *m_treasure;
    my_btngrown->SetEnabled(shown.m_nLevel < FindModel<TreasureManager>().m_TreasureConst.m_nMaxLevel);
    m_name->SetText(shown.Tmpl().m_sName);
    SetQualityColors(*m_name, shown.Tmpl().m_nQuality, 2);
    ShowIconOrHide(*m_sprIcon, shown.m_nTmplID);
    m_type->SetText(LevelCaption(shown.m_nLevel));
    m_labelphysicatk->SetText(EquipmentManager::GetAttrName(shown.m_nBaseAttrType));
    m_physicatkval->SetText(TreasureManager::GetAttrValStr(shown.m_nBaseAttrType, shown.m_nBaseAttrValue));
    int slots = 0;
    int open = 0;
    // Slots are counted until SlotOf meets a gap, and open counts those in the Open state: Open,
    // Open, Locked gives "2/3".
    for (; const rules::TreasureBuff* slot = SlotOf(shown, slots + 1); ++slots)
        open += slot->m_nOpen == rules::TreasureBuff::State::Open;
    m_labelstuntval->SetText(fmt::format("{}/{}", open, slots));
    smithy::ShowWearer(*m_ownerNode, shown.m_nRangerID);
}

void TreasureNode::LeaveFor(NOTIFY_TAG screen, int hubTab) {
    if (rules::IsPlaceholder(m_treasure)) return;
    // The return entry carries the hub's own parameters, its tab and the list's offset at this
    // moment, so that coming back restores the same view. The tab numbers 1 and 2 are the values
    // of VTreasureMain::TAB.
    AddReturnView(NOTIFY_TAG::TREASURE_OPEN, hubTab, m_offset());
    AddNotification(screen, m_treasure->m_nID);
}

// The ranger comes first in this request, unlike in the one for equipment.
void TreasureNode::OnSelect() {
    if (rules::IsPlaceholder(m_treasure)) return;
    SendMsg(message::MsgDoTreasureEquip{.m_nRangerID = m_rangerID, .m_nTreasureID = m_treasure->m_nID});
    // The screen is left at once, without waiting for an answer to the request.
    if (m_leave) m_leave();
}

VTreasureList::VTreasureList(MODE mode, std::optional<Point> offset, const std::function<void()>& leave,
                             int64_t rangerId)
    : m_treasures(FindModel<TreasureManager>().GetTreasureList(true, false, true)) {
    AddLayout("ccb/treasure/listview.ccbi");
    const DataSource cards{
        .NumberOfCells = [this] { return static_cast<int>(m_treasures.size()); },
        .CellSize = [](int) { return kCellSize; },
        .CellAtIndex = [this, mode, leave, rangerId](int index, const NodePtr& oldCell) -> NodePtr {
            // Table indices count from 1, the vector from 0.
            const rules::TreasurePtr& treasure = m_treasures.at(index - 1);
            // The offset callback reads m_list when a card is tapped, so m_list may still be unset
            // while the table is being built.
            return RefillCell<TreasureNode>(
                oldCell, [&](TreasureNode& card) { card.UpdateInfo(treasure); }, mode, treasure, leave, rangerId,
                [this] { return m_list->Offset(); });
        },
    };
    m_list =
        NewTableView::Over(*m_layerScroll, cards, {.direction = ScrollView::Axis::Horizontal, .pageSize = kCellSize});
    EnableScrollBar(*m_list, m_sprScrollBarItem.Get(), kThumbLeft, kThumbRight);
    if (offset) m_list->SetOffset(*offset);
}

}  // namespace view::treasure
