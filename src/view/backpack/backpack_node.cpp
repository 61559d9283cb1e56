/*
 * Shows one table row as up to three cards and opens an item's detail when its card or magnifier
 * is tapped. The layout holds parallel lists, one per kind of part, and a slot number from 1 picks
 * the same card in each of them. Update stores the row's items, and the taps read that stored list
 * later.
 */
#include "view/backpack/backpack_node.h"

#include "model/item/item_manager.h"
#include "view/common/label_colors.h"
#include "view/smithy/detail_info.h"

namespace view::backpack {
namespace {

constexpr int kSlots = ItemManager::BAG_COLUMNS;
// Every list here needs a child for each slot, since Update shows or hides them all together.
constexpr std::array kCardParts{"m_menulist",     "m_magnifierlist", "m_itemnamelist", "m_quantitylist",
                                "m_labelnumlist", "m_iconlist",      "m_typenode"};

}  // namespace

VBackpackNode::VBackpackNode() {
    On("OnClick", [this](int nTag) { OnClick(nTag); });
    On("OnLook", [this](int nTag) { OnClick(nTag); });
    AddLayout("ccb/backpack/backpacknode.ccbi");
    m_menulist->SetTouchPriority(TOUCH_PRIORITY + 1);
    m_magnifierlist->SetTouchPriority(TOUCH_PRIORITY + 1);
    for (int slot = 1; slot <= kSlots; ++slot)
        SetColors(Part<Label>("m_labelnumlist", slot), Color{228, 186, 102}, Color{121, 65, 13}, 1);
}

void VBackpackNode::Update(const rules::ItemList& list) {
    // Stored before the loop because the item pointers below point into m_list, and OnClick looks
    // items up in it.
    m_list = list;
    for (int slot = 1; slot <= kSlots; ++slot) {
        const rules::ItemPtr* item = base::At(m_list, slot);
        for (const char* part : kCardParts) Part(part, slot).SetVisible(item != nullptr);
        if (item) ShowCard(slot, **item);
    }
}

void VBackpackNode::ShowCard(int slot, const rules::ItemBase& item) {
    Label& name = Part<Label>("m_itemnamelist", slot);
    name.SetText(item.m_tTmpl->m_sName);
    SetQualityColors(name, item.m_tTmpl->m_nQuality, 2);
    Part<Label>("m_quantitylist", slot).SetNumber(item.m_nStack);
    Part<Sprite>("m_iconlist", slot).SetPicture(FindModel<ItemManager>().GetItemIcon(item.m_nTmplID));

    const auto* treasure = item.As<rules::Treasure>();
    Label& tier = Part<Label>("m_typenode", slot);
    // Update has just made every part of the card visible, so the tier is hidden again for an item
    // that is no treasure.
    tier.SetVisible(treasure != nullptr);
    if (treasure) tier.SetText(GetZhNum(treasure->m_nLevel) + "阶");
}

void VBackpackNode::OnClick(int nTag) const {
    if (const rules::ItemPtr* item = base::At(m_list, nTag))
        smithy::VSmithyDetailInfo::Open({.item = *item, .type = ITEM_OPEN_TYPE::BACKPACK});
}

}  // namespace view::backpack
