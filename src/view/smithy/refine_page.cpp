/*
 * Fills the refine layout for one piece and sends the request that raises its star. The layout is
 * loaded before anything is filled, since the nodes and labels belong to it. The piece's star
 * against its template's maximum then picks one of two sides: the price and values of the next
 * star, or a hint about the next tier.
 */
#include "view/smithy/refine_page.h"

#include "message/equipment.h"
#include "model/item/equipment_manager.h"
#include "view/smithy/piece_info.h"

namespace view::smithy {

VSmithyRefine::VSmithyRefine(rules::EquipmentPtr piece) : myEquipment(std::move(piece)) {
    // The server decides whether there is silver enough.
    On("OnRefine", [this] { SendMsg(message::MsgDoRefineEquipment{.m_nEid = myEquipment->m_nID}); });
    On("GoToRebuild", [] { AddNotification(NOTIFY_TAG::SMITHY_HANDLE_CHANGE, 2); });
    AddLayout("ccb/smithy/refinepage.ccbi");
    ShowPieceInfo(*this, *myEquipment);
    // With a maximum of 5, star 4 shows the step from 4 to 5, while star 5 disables the refine
    // button.
    const bool isAtTop = myEquipment->m_nStar >= myEquipment->Tmpl().m_nStarMax;
    m_canRefineNode->SetVisible(!isAtTop);
    m_cantRefineNode->SetVisible(isAtTop);
    m_refineMenu->SetEnabled(!isAtTop);
    isAtTop ? ShowAtTop() : ShowNextStar();
}

void VSmithyRefine::ShowAtTop() {
    // A rebuild id of 0 means that no further tier exists, so the way to the rebuild page is
    // disabled.
    const bool hasNextTier = myEquipment->Tmpl().m_nRebuildEquipID != 0;
    m_goToRebuild->SetEnabled(hasNextTier);
    m_cantTips->SetText(hasNextTier ? "提炼可提升装备阶数和属性" : "你的装备已经最NB了");
}

void VSmithyRefine::ShowNextStar() {
    const auto& equipment = FindModel<EquipmentManager>();
    const int32_t star = myEquipment->m_nStar;
    m_refinePrice->SetNumber(equipment.GetRefineCost(myEquipment.get()));
    m_beforeLvl->SetText("Lv." + std::to_string(star));
    m_afterLvl->SetText("Lv." + std::to_string(star + 1));
    m_beforeAttr->SetText(AttrText(myEquipment->m_nBaseAttrType, myEquipment->m_nBaseAttrValue));
    // The calculation may yield no value, in which case the label is left alone.
    if (const auto after = equipment.CalcBaseAttrFromStar(*myEquipment, star + 1))
        m_afterAttr->SetText(AttrText(after->m_nType, after->m_nValue));
}

}  // namespace view::smithy
