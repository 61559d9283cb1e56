/*
 * Builds the popup for one item or template, with use and sale added for an item opened from the
 * backpack. Open settles which template to show, and the constructor of DetailPopup then fills the
 * layout: the common texts, those of a piece of equipment or of a stack, and last the buttons.
 * ShowEquipment and ShowStack also set m_unitPrice, so one of them must run before the price label
 * and the sale block read it.
 */
#include "view/smithy/detail_info.h"

#include "message/item.h"
#include "model/item/equipment_manager.h"
#include "model/item/item_manager.h"
#include "view/common/label_colors.h"
#include "view/common/veiled_popup.h"
#include "view/core/view.h"
#include "view/smithy/sale_block.h"
#include "view/smithy/source_city.h"

namespace view::smithy::VSmithyDetailInfo {
namespace {

constexpr int kPriority = SCROLL_PRIORITY - 1;
constexpr int kZOrder = 1;

class DetailPopup : public VeiledPopup {
public:
    DetailPopup(const rules::ItemTmpl& tmpl, const Options& options)
        : VeiledPopup(kPriority), m_tmpl(tmpl), m_item(options.item) {
        // The callback is copied, since `options` is only borrowed for the constructor and the
        // button is pressed later.
        On("GoToGet", [this, callback = options.callback] {
            GoToSourceCity(m_tmpl, callback);
            Close();
        });
        AddLayout("ccb/smithy/equipdetailinfo.ccbi");

        ShowTemplate();
        // Equipment shows the attribute of one piece; anything else shows a count, which is the
        // item's own stack or, for a bare template, options.num.
        if (const auto* equipment = tmpl.As<rules::EquipmentTmpl>()) {
            ShowEquipment(PieceOf(*equipment));
        } else {
            ShowStack(m_item ? m_item->m_nStack : options.num);
        }
        // A given price changes only this label. The sale block still gets m_unitPrice.
        m_unitprice->SetNumber(options.price.value_or(m_unitPrice));

        // Chapter 0 means that there is no city to go to, whatever the caller asked for.
        const bool canObtain = options.showtype && tmpl.m_nChapterId != 0;
        m_close->SetVisible(canObtain);
        m_getMenu->SetVisible(canObtain);
        // Comes last because it overrides the visibility of the two buttons set just above.
        if (m_item && options.type == ITEM_OPEN_TYPE::BACKPACK) OfferSaleAndUse(canObtain);
    }

private:
    void ShowTemplate() {
        m_equipName->SetText(m_tmpl.m_sName);
        SetQualityColors(*m_equipName, m_tmpl.m_nQuality, 2);
        m_equipIcon->SetPicture(FindModel<ItemManager>().GetItemIcon(m_tmpl.m_nID));
        m_equipDesc->SetText(m_tmpl.m_sDesc);
        m_equipFromDesc->SetText(m_tmpl.m_sFromDesc);
    }

    void ShowStack(int64_t count) {
        const auto* normal = m_tmpl.As<rules::NormalTmpl>();
        m_equipType->SetText(m_tmpl.m_sTypeDesc);
        m_property->SetText("数量：");
        m_equipAttr->SetText(std::to_string(count));
        m_effect->SetText("用途：");
        m_equipEffect->SetText(normal ? normal->m_sUseType : "");
        m_unitPrice = m_tmpl.m_nSellPrice;
    }

    // The player's piece or, for a template, one without stars.
    rules::Equipment PieceOf(const rules::EquipmentTmpl& tmpl) const {
        if (const auto* owned = m_item ? m_item->As<rules::Equipment>() : nullptr) return *owned;
        rules::Equipment sample = rules::SamplePiece(tmpl);
        // An unknown attribute id gives a default attribute instead of stopping the popup.
        const auto attr = FindModel<EquipmentManager>().GetBaseAttr(tmpl.m_nBaseAttrID).value_or(rules::BaseAttrTmpl{});
        sample.m_nBaseAttrType = attr.m_nType;
        sample.m_nBaseAttrValue = attr.m_nValue;
        return sample;
    }

    void ShowEquipment(const rules::Equipment& piece) {
        // Replaces the plain name that ShowTemplate wrote, so it has to run after it. The colours
        // set there are left alone.
        if (piece.m_nStar > 0) m_equipName->SetText(m_tmpl.m_sName + "+" + std::to_string(piece.m_nStar));
        m_equipType->SetText(EquipmentManager::GetLevelDesc(piece));
        m_equipAttr->SetText(EquipmentManager::GetAttrName(piece.m_nBaseAttrType) +
                             EquipmentManager::GetAttrValStr(piece.m_nBaseAttrType, piece.m_nBaseAttrValue));
        m_equipEffect->SetText(piece.Tmpl().m_sEffectDesc);
        m_unitPrice = FindModel<EquipmentManager>().GetPrice(&piece);
    }

    // Needs m_item, which the constructor checks. One use takes m_nUseParam items, and 0 means no
    // use at all: with 10, a stack of 9 is not usable and keeps the button for getting more, while
    // a stack of 10 hides it.
    void OfferSaleAndUse(bool canObtain) {
        m_sale.emplace(*this, m_item, m_unitPrice, [this] { Close(); });
        m_close->SetVisible(false);
        m_sell->SetVisible(true);

        const auto* normal = m_tmpl.As<rules::NormalTmpl>();
        const int32_t perUse = normal ? normal->m_nUseParam : 0;
        const bool isUsable = perUse != 0 && m_item->m_nStack >= perUse;
        m_getMenu->SetVisible(!isUsable);
        m_getMenu->SetEnabled(canObtain);
        // A potion that takes 1 per use shows the use button, one that takes more the synthesis
        // button. Other usable types show neither.
        if (isUsable && m_tmpl.m_nType == rules::ITEM_TYPE::POTION)
            (perUse > 1 ? m_synthesis : m_getUse)->SetVisible(true);
        On("GoUse", [this] { Use(1); });
        On("GoSynthesis", [this, perUse] { Use(perUse); });
    }

    void Use(int32_t count) {
        SendMsg(message::MsgDoUseItem{.m_nItemID = m_item->m_nID, .m_nNum = count});
        Close();
    }

    // Only a reference, so the template must outlive the popup.
    const rules::ItemTmpl& m_tmpl;
    // Null when the popup was opened with a template alone. Use reads it unchecked, which holds
    // because its buttons are bound only in OfferSaleAndUse.
    rules::ItemPtr m_item;
    double m_unitPrice = 0;
    std::optional<SaleBlock> m_sale;

    OUTLET(Label, m_equipName);
    OUTLET(Sprite, m_equipIcon);
    OUTLET(Label, m_equipType);
    OUTLET(Label, m_equipDesc);
    OUTLET(Label, m_equipFromDesc);
    OUTLET(Label, m_property);
    OUTLET(Label, m_equipAttr);
    OUTLET(Label, m_effect);
    OUTLET(Label, m_equipEffect);
    OUTLET(Label, m_unitprice);
    OUTLET(MenuItem, m_close);
    OUTLET(MenuItem, m_getMenu);
    OUTLET(MenuItem, m_sell);
    OUTLET(MenuItem, m_getUse);
    OUTLET(MenuItem, m_synthesis);
};

}  // namespace

void Open(const Options& options) {
    // Treasures never reach the popup below: the smithy presenter takes them, and without a
    // presenter nothing opens.
    if (auto treasure = std::dynamic_pointer_cast<const rules::Treasure>(options.item)) {
        if (auto* smithy = FindPresenter<SmithyPresenter>())
            smithy->OpenTreasureInfo(std::move(treasure), options.itemtmpl, options.num, options.showtype,
                                     options.type);
        return;
    }
    // The item's own template wins when both are given.
    const rules::ItemTmpl* tmpl = options.item ? options.item->m_tTmpl : options.itemtmpl;
    if (!tmpl) return;
    const auto popup = std::make_shared<DetailPopup>(*tmpl, options);
    popup->SetName(std::string(NAME));
    CurScene().AddChild(popup, kZOrder, TAG);
}

}  // namespace view::smithy::VSmithyDetailInfo
