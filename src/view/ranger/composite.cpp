/*
 * Fills the page of a ranger that can be composed from souls and handles its two buttons.
 * UpdateInfo remembers the template it was given and shows one button or the other depending on
 * whether the souls are complete; both handlers then act on that remembered template.
 */
#include "view/ranger/composite.h"

#include <algorithm>

#include "model/item/item_manager.h"
#include "model/upgrade/upgrade_manager.h"
#include "view/core/view_manager.h"
#include "view/ranger/list_entry.h"
#include "view/ranger/page_parts.h"
#include "view/smithy/detail_info.h"

namespace view::ranger {

VComposite::VComposite(int32_t filter) : m_filter(filter) {
    On("OnQuelle", [this] { OnQuelle(); });
    On("OnAustausch", [this] { OnAustausch(); });
    AddLayout("ccb/ranger/composite.ccbi");
    m_bar = m_progressbar->Add<ProgressBar>("view/ranger/jindutiao_li_n.png");
    m_bar->SetPosition(83, 13);
    m_dot->SetVisible(false);
}

void VComposite::UpdateInfo(const rules::ComposeRangerTmpl& compose) {
    // Only the address is kept, so the template has to stay alive until the next UpdateInfo or the
    // end of the page.
    m_compose = &compose;
    ShowSuperSkill(*this, *compose.rangerTmpl);
    m_desc->SetText(compose.rangerTmpl->m_sIntroduce);
    ShowOrHide(*m_itemicon, FindModel<ItemManager>().GetItemIcon(compose.soulid));
    m_proportion->SetText(SoulsText(compose));
    // Caps the bar at full: 80 souls held of 50 needed count as 50, which gives 100 percent, while
    // 12 of 50 give 24.
    const int64_t held = std::min<int64_t>(compose.haveamount, compose.soulamount);
    m_bar->SetPercent(100 * base::Ratio(static_cast<double>(held), compose.soulamount));
    m_dot->SetVisible(compose.IsComplete());
    m_austausch->SetVisible(compose.IsComplete());
    m_quelle->SetVisible(!compose.IsComplete());
}

// Shows the soul, whose popup leads to the city that drops it.
void VComposite::OnQuelle() const {
    if (!m_compose) return;
    // Copies the filter and the sort id instead of capturing this, so the callback does not depend
    // on the page still existing or still showing the same ranger.
    const auto rememberTheWayBack = [filter = m_filter, sortId = m_compose->rangerTmpl->m_nSortID] {
        AddReturnView(NOTIFY_TAG::RANGER_LISTVIEW_OPEN, filter, std::nullopt, 1, std::nullopt, sortId);
    };
    smithy::VSmithyDetailInfo::Open({.itemtmpl = FindModel<ItemManager>().GetItemTmpl(m_compose->soulid),
                                     .num = 1,
                                     .callback = rememberTheWayBack});
}

// Exchanges the souls for the ranger.
void VComposite::OnAustausch() const {
    if (!m_compose) return;
    // Stored before the request goes out, so the sort id is in place when the answer is handled.
    FindModel<UpgradeManager>().m_nSortID = m_compose->rangerTmpl->m_nSortID;
    SendMsg(message::MsgDoComposeRanger{.m_nTmplID = m_compose->tmplid});
}

}  // namespace view::ranger
