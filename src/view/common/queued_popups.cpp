/*
 * Fills the layouts of the two queued popups, a short list of rewards and a line of text. PushAll
 * cuts a list of rewards into popups of at most ROWS and queues them in order. Each popup fills a
 * row per reward, hides the rows left over and fits its background to the count.
 */
#include "view/common/queued_popups.h"

#include "model/currency/currency_manager.h"
#include "model/item/item_manager.h"
#include "view/common/dialogs.h"
#include "view/common/label_colors.h"

namespace view {
namespace {

constexpr int kIconTag = 1;
constexpr int kTextTag = 2;

// An id is tried as an item first and as a currency only when no item icon is found, so an id
// known to both shows the item.
Picture RewardIcon(int32_t id) {
    if (Picture icon = FindModel<ItemManager>().GetItemIcon(id)) return icon;
    return FindModel<CurrencyManager>().GetCurrencyInfo(CURRENCY_TYPE(id), "big").m_icon;
}

}  // namespace

VPopupItem::VPopupItem(std::span<const PopupItemInfo> itemList) {
    // An empty list is logged but still gives a popup, with its rows hidden.
    if (itemList.empty()) base::Log("reward popup without rewards");
    On("OnShow", [this] {
        for (int row = 1; row <= ROWS; ++row) Row(row).Child(kIconTag).SetVisible(false);
    });
    const NodePtr root = AddLayout("ccb/common/vpopupitem.ccbi");
    SetColors(*m_title, Color{232, 0, 0}, kBlack, 2);
    for (int row = 1; row <= ROWS; ++row) {
        const PopupItemInfo* item = base::At(itemList, row);
        Row(row).SetVisible(item != nullptr);
        if (item) FillRow(Row(row), *item);
    }

    // Each row adds 90 to the height, and the two vertical shifts of 45 run in opposite
    // directions. One reward gives a height of 200, a background at 90 and a root at 265; three
    // give 380, 0 and 355.
    const auto count = static_cast<double>(itemList.size());
    m_itembg->SetContentSize({450, 110 + 90 * count});
    m_itembg->SetPosition(0, 45 * (ROWS - count));
    root->SetPosition(475, (440 + 90 * count) / 2);
}

// Seven rewards become popups of 3, 3 and 1, and an empty list queues nothing.
void VPopupItem::PushAll(std::span<const PopupItemInfo> itemList) {
    while (!itemList.empty()) {
        const size_t count = std::min<size_t>(itemList.size(), ROWS);
        PopupQueue::Push(std::make_shared<VPopupItem>(itemList.first(count)));
        itemList = itemList.subspan(count);
    }
}

Node& VPopupItem::Row(int number) const {
    return m_itmelist->Child(number);
}

void VPopupItem::FillRow(Node& row, const PopupItemInfo& item) {
    Label& text = row.Child<Label>(kTextTag);
    text.SetText(item.m_name);
    SetColors(text, item.m_cor1, item.m_cor2, 2);
    Node& frame = row.Child(kIconTag);
    // A reward without an id gets an empty picture and so takes the same path as one whose icon
    // isn't found.
    const Picture picture = item.m_itmeid ? RewardIcon(*item.m_itmeid) : Picture();
    if (!picture) {
        // An empty frame looks like a missing picture: the text takes the middle of the row instead.
        frame.SetVisible(false);
        text.SetAnchor({0.5, 0.5});
        text.SetPosition(0, text.Position().y);
        return;
    }
    const auto icon = frame.Add<Sprite>(picture);
    icon->SetAnchor({0, 0});
    icon->SetPosition(11, 10);
}

VPopupText::VPopupText(const std::optional<std::string>& text, std::optional<Color> fill, std::optional<Color> stroke) {
    AddLayout("ccb/common/vpopuptext.ccbi")->SetPosition(kDesignSize.Centre());
    m_ErrorTTF->SetText(NoticeText(text));
    SetColors(*m_ErrorTTF, fill, stroke, 2);
}

}  // namespace view
