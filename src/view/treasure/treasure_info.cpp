/*
 * Fills a popup from one treasure while it is being constructed: ShowTreasure writes the fixed
 * texts and the unit price, ShowSlots names the skills, and OnDetail selects the first slot. Later
 * slot taps come back through OnDetail, which redraws the row and swaps the description. The popup
 * holds the treasure pointer for its whole life, because the slot handler goes on reading it.
 */
#include "view/treasure/treasure_info.h"

#include "model/item/equipment_manager.h"
#include "model/item/item_manager.h"
#include "model/item/treasure_manager.h"
#include "view/common/label_colors.h"
#include "view/common/veiled_popup.h"
#include "view/core/view.h"
#include "view/smithy/sale_block.h"
#include "view/smithy/source_city.h"
#include "view/treasure/treasure_slots.h"

namespace view::treasure::VTreasureInfo {
namespace {

constexpr int kPriority = SCROLL_PRIORITY - 1;
constexpr Point kPlace{130, 80};

class TreasurePopup : public VeiledPopup {
public:
    // m_source falls back to the member m_treasure, not to the argument, which has been moved away
    // by then. This works because m_treasure is declared before m_source and so is initialized
    // first.
    TreasurePopup(rules::TreasurePtr treasure, const rules::ItemTmpl* source, bool showtype, model::ITEM_OPEN_TYPE type)
        : VeiledPopup(kPriority), m_treasure(std::move(treasure)), m_source(source ? *source : m_treasure->Tmpl()) {
        SetName(std::string(NAME));
        On("OnDetail", [this](int tag) { OnDetail(tag); });
        On("GoToGet", [this] {
            smithy::GoToSourceCity(m_source);
            Close();
        });
        AddLayout("ccb/treasure/treasureinfo.ccbi")->SetPosition(kPlace);
        ShowTreasure();
        ShowSlots();
        OnDetail(m_nTag);
        // The way to the source city needs a chapter: with m_nChapterId at 0 the button stays
        // disabled even if showtype is set.
        const bool canGet = showtype && m_source.m_nChapterId != 0;
        m_close->SetVisible(true);
        m_getMenu->SetEnabled(canGet);
        if (type != model::ITEM_OPEN_TYPE::BACKPACK) return;
        m_close->SetVisible(false);
        m_sell->SetVisible(true);
        // The sale block takes m_unitPrice, so it can be made only after ShowTreasure has set it.
        // For other open types m_sale stays empty.
        m_sale.emplace(*this, m_treasure, m_unitPrice, [this] { Close(); });
    }

private:
    void ShowTreasure() {
        const rules::TreasureTmpl& tmpl = m_treasure->Tmpl();
        m_equipName->SetText(tmpl.m_sName);
        SetQualityColors(*m_equipName, tmpl.m_nQuality, 2);
        if (Picture icon = FindModel<ItemManager>().GetItemIcon(m_treasure->m_nTmplID)) m_equipIcon->SetPicture(icon);
        m_equipFromDesc->SetText(tmpl.m_sFromDesc);
        m_equipType->SetText(LevelCaption(m_treasure->m_nLevel));
        m_property->SetText(EquipmentManager::GetAttrName(m_treasure->m_nBaseAttrType));
        m_equipAttr->SetText(TreasureManager::GetAttrValStr(m_treasure->m_nBaseAttrType, m_treasure->m_nBaseAttrValue));
        m_unitPrice = FindModel<TreasureManager>().GetSell(m_treasure.get());
        m_unitprice->SetNumber(m_unitPrice);
        m_opencondition->SetVisible(false);
    }

    void ShowSlots() { NameSlots(*m_treasure, {*m_skillnamenode, *m_skillMenu}); }

    // A tag whose slot has no known skill leaves the old description and m_nTag in place, though
    // the unlock hint is already hidden by then.
    void OnDetail(int tag) {
        m_opencondition->SetVisible(false);
        const rules::TreasureBuffTmpl* skill = ChooseSlot(*m_treasure, {*m_skillnamenode, *m_skillMenu}, tag);
        if (!skill) return;
        m_nTag = tag;
        m_equipDesc->SetText(skill->m_sDesc);
        const int32_t* opens = base::Find(FindModel<TreasureManager>().m_tSlotOpenMap, tag);
        // SlotOf cannot return null here, since ChooseSlot has just found a skill for the same
        // tag. If m_tSlotOpenMap gives 3 for a locked slot, the hint reads "升到三阶时解锁"; a tag
        // without an entry shows no hint.
        if (SlotOf(*m_treasure, tag)->m_nOpen == rules::TreasureBuff::State::Locked && opens) {
            m_opencondition->SetText("升到" + GetZhNum(*opens) + "阶时解锁");
            m_opencondition->SetVisible(true);
        }
    }

    rules::TreasurePtr m_treasure;
    const rules::ItemTmpl& m_source;
    int m_nTag = 1;
    double m_unitPrice = 0;
    std::optional<smithy::SaleBlock> m_sale;

    OUTLET(Label, m_equipName);
    OUTLET(Sprite, m_equipIcon);
    OUTLET(Label, m_equipType);
    OUTLET(Label, m_property);
    OUTLET(Label, m_equipAttr);
    OUTLET(Label, m_unitprice);
    OUTLET(Label, m_equipDesc);
    OUTLET(Label, m_opencondition);
    OUTLET(Label, m_equipFromDesc);
    OUTLET(Node, m_skillnamenode);
    OUTLET(Menu, m_skillMenu);
    OUTLET(MenuItem, m_getMenu);
    OUTLET(MenuItem, m_close);
    OUTLET(MenuItem, m_sell);
};

}  // namespace

void Open(rules::TreasurePtr treasure, const rules::ItemTmpl* itemtmpl, int64_t /*num*/, bool showtype,
          model::ITEM_OPEN_TYPE type) {
    // The constructor reads the template straight away, so a treasure without one opens nothing.
    if (!treasure || !treasure->m_tTmpl) return;
    CurScene().AddChild(std::make_shared<TreasurePopup>(std::move(treasure), itemtmpl, showtype, type), 1, TAG);
}

}  // namespace view::treasure::VTreasureInfo
