#include "view/raids/raids_node.h"

#include "view/common/reward_row.h"

namespace view::raids {
namespace {

constexpr int COLUMNS = 5;
constexpr double ICON_ROW_HEIGHT = 116;

// A reward's icon with its count, at its own size whatever scale the drop gives it: a head's scale fits the
// heads' lists, not this grid. It cannot be tapped.
class VItemIcon : public VSmallIcon {
public:
    VItemIcon(const PortraitFrame& icon, int32_t count) : VSmallIcon({.itemFrame = icon.m_frame, .isEnable = false}) {
        const auto label = Add<Label>(std::to_string(count), TextStyle{.m_size = 26, .m_strokeWidth = 2});
        label->SetAnchor({1, 0});
        label->SetPosition(93, 7);
    }
};

}  // namespace

int VRaidsNode::IconRows(const Drops& drops) {
    return (static_cast<int>(drops.size()) + COLUMNS - 1) / COLUMNS;
}

Size VRaidsNode::SizeFor(const Drops& drops) {
    return {684, 196 + (IconRows(drops) - 1) * ICON_ROW_HEIGHT};
}

VRaidsNode::VRaidsNode() {
    AddLayout("ccb/raids/raidsnode.ccbi");
    m_noExp = m_exp->Text();
    m_noMoney = m_money->Text();
}

void VRaidsNode::UpdateInfo(int number, const Drops& drops) {
    LayOut(IconRows(drops));
    m_itemlist->RemoveAllChildren();
    m_times->SetText(fmt::format("第{}次", number));
    m_exp->SetText(m_noExp);
    m_money->SetText(m_noMoney);
    for (int place = 0; place < std::ssize(drops); ++place) ShowDrop(drops[place], place);
}

void VRaidsNode::LayOut(int iconRows) {
    const int extraRows = iconRows - 1;
    m_desc->SetPosition(0, extraRows * ICON_ROW_HEIGHT);
    m_itembg->SetContentSize({671, 128 + extraRows * ICON_ROW_HEIGHT});
    m_itemlist->SetPosition(42, extraRows * 111 + 25);
}

// Experience and silver leave their places in the grid empty.
void VRaidsNode::ShowDrop(const rules::CityDrop& drop, int place) {
    const DROP_TYPE type{drop.m_nType};
    const RewardKind kind = KindOf(type, drop.m_nId);
    if (kind == RewardKind::Experience) {
        m_exp->SetText(fmt::format("经验：{}", drop.m_nValue));
    } else if (kind == RewardKind::Silver) {
        m_money->SetNumber(drop.m_nValue);
    } else if (const PortraitFrame icon = DropManager::GetDropDisFrame(type, drop.m_nId)) {
        const int row = place / COLUMNS;
        m_itemlist->Add<VItemIcon>(icon, drop.m_nValue)->SetPosition(135 * (place % COLUMNS), -110 * row);
    }
}

}  // namespace view::raids
