/*
 * Shows the local player's VIP progress above a pager with a page for each level. Progress is
 * worked out once at opening, while the title and the price follow the page in view. Both read the
 * same table of levels, which must have a row for each level up to the top.
 */
#include "view/playerview/player_view_right.h"

#include "model/currency/currency_manager.h"
#include "model/vip/vip_manager.h"
#include "view/playerview/priority.h"

namespace view::playerview {
namespace {

constexpr Size PAGE_SIZE{726, 255};
// With pages 726 wide, the next page becomes current at offset -466, when 260 are left to scroll.
constexpr double PAGE_LEAD = 260;

const rules::VipGold& VipRow(int32_t level) {
    return base::Require(base::Find(FindModel<VipManager>().m_tVipGod, level), "VIP level");
}

// One level's privileges, as many as the layout has lines for.
class VVipRightDesc : public Widget {
public:
    VVipRightDesc() { AddLayout("ccb/playerview/viprightdesc.ccbi"); }

    void UpdateInfo(int32_t viplevel) {
        for (const NodePtr& line : m_lines->Children()) {
            const std::string* text = base::At(VipRow(viplevel).m_tRightDesc, line->Tag());
            // Lines without text are hidden, because a reused page may still show a longer list
            // from another level.
            line->SetVisible(text != nullptr);
            if (text) Member<Label>(fmt::format("m_right{}", line->Tag()))->SetText(*text);
        }
    }

private:
    OUTLET(Node, m_lines);
};

NodePtr PageAt(int level, const NodePtr& oldPage) {
    const auto page = ReuseCell<VVipRightDesc>(oldPage);
    page->UpdateInfo(level);
    return page;
}

}  // namespace

std::shared_ptr<VPlayerViewRight> VPlayerViewRight::Open() {
    auto overlay = std::make_shared<VPlayerViewRight>();
    CurScene().AddChild(overlay, OVERLAY_Z);
    return overlay;
}

VPlayerViewRight::VPlayerViewRight() : Popup(OVERLAY_PRIORITY) {
    On("OnReturn", [this] { Close(); });
    AddLayout("ccb/playerview/playerviewright.ccbi");
    const auto& vip = FindModel<VipManager>();
    const int32_t level = vip.GetVipLevel();
    ShowProgress(level);
    m_pager.emplace(*this, *m_layerScroll,
                    Pager::Options{.count = vip.TopLevel(),
                                   .first = std::max(level, 1),
                                   .pageSize = PAGE_SIZE,
                                   .lead = PAGE_LEAD,
                                   .pageAt = PageAt,
                                   .onTurn = [this](int page) { ShowPageTitle(page); }});
}

void VPlayerViewRight::ShowProgress(int32_t level) {
    const int32_t paid = FindModel<CurrencyManager>().GetCurrency(CURRENCY_TYPE::PAYMENT);
    const bool isTop = level >= FindModel<VipManager>().TopLevel();
    // The top level has no next row to look up, so the lookup is skipped, the bar is full and the
    // label ends in "--". Below it, 300 paid of 500 needed fills 60 percent.
    const int32_t needed = isTop ? 0 : VipRow(level + 1).m_nVipgold;
    m_curVipLevel->SetNumber(level);
    m_expBar->SetPercent(isTop ? 100 : 100 * base::Ratio(paid, needed));
    m_vipExp->SetText(fmt::format("{}/{}", paid, isTop ? "--" : std::to_string(needed)));
}

void VPlayerViewRight::ShowPageTitle(int32_t level) {
    m_vipLevel->SetText(fmt::format("v{}特权", level));
    m_chargeNum->SetNumber(VipRow(level).m_nVipgold);
}

}  // namespace view::playerview
