/*
 * Builds three tabs over one list of another player's rangers and switches between them by tag.
 */
#include "view/ranger/viewranger/detail_info.h"

#include "view/ranger/page_parts.h"
#include "view/ranger/viewranger/tabs.h"

namespace view::viewranger {
NodePtr VDetailInfo::create() {
    const auto given = curNotifyParam().Record<const rules::RangerViewList>(1);
    rules::RangerViewList rangers = given ? *given : rules::RangerViewList();
    // The parameter is shared and const, so records without a positive id are dropped from a copy.
    std::erase_if(rangers, [](const rules::RangerViewInfo& record) { return record.id <= 0; });

    On("OnClickTab", [this](int tag) { OnClickTab(tag); });
    NodePtr root = LoadLayout("ccb/ranger/detailinfo.ccbi");
    const std::array<std::shared_ptr<RangerTab>, 3> tabs{std::make_shared<VInfoView>(), std::make_shared<VSkllView>(),
                                                         std::make_shared<VAffectionView>()};
    for (int tag = 0; const auto& tab : tabs) {
        m_pagPos->AddChild(tab, 0, ++tag);
        // Each tab takes its own copy of the list and keeps its own place in it.
        tab->Browse(rangers);
    }
    m_pagPos->SetVisible(!rangers.empty());
    // Comes after the loop, because a tab can be chosen only once its page hangs under m_pagPos.
    OnClickTab(1);
    return root;
}

void VDetailInfo::OnClickTab(int tag) {
    // A tag without a page brings a message and leaves the current tab open.
    if (!m_tabs.HasPage(tag)) return PopError("里面啥也没有，别看了");
    m_tabs.Choose(tag);
}

}  // namespace view::viewranger
