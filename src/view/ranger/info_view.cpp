/*
 * Draws an owned ranger's attributes, souls and gear, and routes taps to other screens or to
 * server requests. UpdateInfo sets the ranger that all drawing and every tap handler work on, and
 * an unknown id leaves the handlers with nothing to do. Taps on gear go either to the equipment
 * picker, fed from the same candidates that light the dots, or to the treasure screen. Each
 * departure to another screen passes through LeaveFor, which first records the way back to the
 * ranger list.
 */
#include "view/ranger/info_view.h"

#include "model/item/equipment_manager.h"
#include "model/item/item_manager.h"
#include "model/item/treasure_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/upgrade/upgrade_manager.h"
#include "view/core/view.h"
#include "view/ranger/list_entry.h"
#include "view/ranger/page_parts.h"
#include "view/smithy/equip_candidates.h"

namespace view::ranger {
namespace {

using rules::POS_TYPE;

constexpr const char* NO_SUCH_GEAR = "你还没有这类装备！";
constexpr int32_t CANDIDATES_KEY = 1;

int64_t SoulsHeld(const rules::RangerTmpl& tmpl) {
    return FindModel<ItemManager>().GetItemNum(tmpl.m_nSoulid);
}

// Runs when the picker reports a choice. A placeholder stands for no real piece, so it ends here
// without a request; otherwise the piece's id is noted in the manager before the message is sent.
void Equip(const rules::EquipmentPtr& piece, int64_t rangerId) {
    if (rules::IsPlaceholder(piece)) return;
    FindModel<EquipmentManager>().m_nHandleId = piece->m_nID;
    SendMsg(message::MsgDoEquipEquipment{.m_nEid = piece->m_nID, .m_nRid = rangerId});
}

}  // namespace

VInfoView::VInfoView(int64_t rangerId, int32_t filter, int32_t filterParam)
    : m_filter(filter), m_filterParam(filterParam) {
    On("OnClick", [this](int tag) { OnClick(Button{tag}); });
    On("OnEquip", [this](int tag) { OnEquip(POS_TYPE{tag}); });
    AddLayout("ccb/ranger/infoview.ccbi");
    UpdateInfo(rangerId);
    // Has to follow UpdateInfo, which sets m_ranger. The guide's signal then acts like a tap on
    // the weapon slot.
    if (m_ranger) Listen(NOTIFY_TAG::GUIDE_EQUIP, [this] { OnEquip(POS_TYPE::WEAPON); });
}

// For an unknown id only the awakening dot is hidden; the texts and icons drawn before stay as
// they were.
void VInfoView::UpdateInfo(int64_t rangerId) {
    m_ranger = FindModel<RangerManager>().GetRanger(rangerId);
    m_waledot->SetVisible(m_ranger && CanAwaken(*m_ranger->m_tTmpl));
    if (!m_ranger) return;
    m_num->SetText(fmt::format("{}/{}", SoulsHeld(*m_ranger->m_tTmpl), m_ranger->m_tTmpl->m_nSoulnum));
    ShowAttributes(*m_nodeAttrName, *m_nodeAttrValue, m_ranger->m_finalAttr);
    // Must come before ShowTreasure: it hides all the children of m_nodeEquip, which would take a
    // treasure icon drawn earlier with them.
    ShowEquipment();
    ShowTreasure();
}

void VInfoView::ShowEquipment() {
    HideChildren(*m_nodeEquip);
    // Lights a dot wherever there is a candidate. Worn pieces are among the candidates too, so the
    // loop below has to come afterwards and put out the dots of occupied positions.
    for (int slot = 1; slot <= EQUIP_SLOTS; ++slot)
        m_dotNode->Child(slot).SetVisible(!Candidates(POS_TYPE{slot}).empty());
    for (const auto& piece : base::ValueOr(FindModel<EquipmentManager>().m_tRangerEquip, m_ranger->m_nID)) {
        const POS_TYPE position = piece->Tmpl().m_nEquipType;
        ShowGearIcon(*m_nodeEquip, position, piece->Tmpl());
        if (const NodePtr dot = m_dotNode->ChildByTag(static_cast<int>(position))) dot->SetVisible(false);
    }
}

void VInfoView::ShowTreasure() {
    const auto& treasures = FindModel<TreasureManager>();
    const rules::TreasureList worn = base::ValueOr(treasures.m_tRangerTreasure, m_ranger->m_nID);
    for (const auto& treasure : worn) ShowGearIcon(*m_nodeEquip, POS_TYPE::TREASURE, treasure->Tmpl());
    // Only ever turns the dot on; turning it off is left to ShowEquipment, which has already run.
    if (worn.empty() && !treasures.GetTreasureList(true, true).empty())
        m_dotNode->Child(static_cast<int>(POS_TYPE::TREASURE)).SetVisible(true);
}

rules::EquipmentList VInfoView::Candidates(POS_TYPE position) const {
    using Filter = EquipmentManager::FILTER_TYPE;
    // Indexed by the position's number, so 2 selects ARMOR. A number above 3 makes at() throw,
    // which also limits how far EQUIP_SLOTS may grow without a new entry here.
    constexpr std::array OF_POSITION{Filter::NONE, Filter::WEAPON, Filter::ARMOR, Filter::TREASURE};
    const int32_t filter = OF_POSITION.at(static_cast<size_t>(position)) | Filter::EQUIPED;
    rules::EquipmentList pieces = FindModel<EquipmentManager>().GetEquipmentList(filter, true, m_ranger->m_nID);
    // Drops placeholders and pieces the ranger's profession cannot wear. The remaining pieces keep
    // their order, so a worn piece that stays is still first.
    std::erase_if(pieces, [this](const rules::EquipmentPtr& piece) {
        return rules::IsPlaceholder(piece) ||
               !EquipmentManager::CanBeEquipByPro(*piece, m_ranger->m_tTmpl->m_nProfession);
    });
    return pieces;
}

void VInfoView::OnClick(Button button) {
    if (!m_ranger) return;
    // There is no default case: a tag outside 1 to 4 does nothing.
    switch (button) {
        case Button::LevelUp: return LeaveFor(NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADE, {m_ranger->m_nID});
        case Button::Wake: return LeaveFor(NOTIFY_TAG::PRACTICE_PRACTICE_WAKE, {m_ranger->m_nID});
        case Button::Realization: return LeaveFor(NOTIFY_TAG::KUNGFU_VREALIZATION_OPEN, {m_ranger});
        case Button::StarUp: return RaiseStar();
    }
}

void VInfoView::RaiseStar() {
    const rules::RangerTmpl& tmpl = *m_ranger->m_tTmpl;
    FindModel<UpgradeManager>().m_tRangerInfo = m_ranger;
    // The test for 0 is needed on its own, because no count is below 0 and a ranger without a soul
    // cost would otherwise pass. Holding exactly the number needed is enough.
    if (tmpl.m_nSoulnum == 0 || SoulsHeld(tmpl) < tmpl.m_nSoulnum) return PopError("魂魄不足！");
    SendMsg(message::MsgDoStarRanger{.m_nRangerID = m_ranger->m_nID});
}

void VInfoView::OnEquip(POS_TYPE position) {
    if (!m_ranger) return;
    if (position == POS_TYPE::TREASURE) return PickTreasure();
    PickEquipment(position);
}

void VInfoView::PickEquipment(POS_TYPE position) {
    const rules::EquipmentList pieces = Candidates(position);
    if (pieces.empty()) return PopError(NO_SUCH_GEAR);
    // Shared by the picker and the callback below. The callback asks for the chosen piece only
    // when it runs, so it sees what the picker has changed in the table meanwhile, and the shared
    // pointer keeps the table alive until then.
    const auto table = std::make_shared<smithy::EquipCandidateTable>();
    (*table)[CANDIDATES_KEY].m_pieces = pieces;
    const auto equip = [table, rangerId = m_ranger->m_nID] { Equip(table->at(CANDIDATES_KEY).Chosen(), rangerId); };
    // The guide's next GUIDE_EQUIP is meant for the picker.
    clear();
    LeaveFor(NOTIFY_TAG::SMITHY_SELECT_VIEW, {table, CANDIDATES_KEY, equip, position});
}

void VInfoView::PickTreasure() {
    if (FindModel<TreasureManager>().GetTreasureList().empty()) return PopError(NO_SUCH_GEAR);
    LeaveFor(NOTIFY_TAG::VRECASTINGMAINSELECT_OPEN, {m_ranger->m_nID});
}

// A freshly pushed record has no position yet; the sort id finds the ranger in any case.
void VInfoView::LeaveFor(NOTIFY_TAG screen, Params params) {
    // Null when the ranger has no position under this filter; the return entry then gets an empty
    // parameter.
    const int32_t* position = base::Find(m_ranger->m_tSortIndex, m_filter);
    AddReturnView(NOTIFY_TAG::RANGER_LISTVIEW_OPEN, m_filter, position ? Param(*position) : Param(), 1, m_filterParam,
                  m_ranger->m_tTmpl->m_nSortID);
    NotifyDispatch::Instance().AddNotification(screen, std::move(params));
}

}  // namespace view::ranger
