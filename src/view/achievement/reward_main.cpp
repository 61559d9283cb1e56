/*
 * Shows achievements or daily tasks in one table per tab. The tables share one data source, which
 * reads the list of the chosen tab, so the tab must be set before a table loads. Every update
 * notice reloads the shown table and both red dots.
 */
#include "view/achievement/reward_main.h"

#include <algorithm>

#include "view/achievement/task_node.h"

namespace view::achievement {
namespace {

using Type = AchievementManager::ACHIEVE_TYPE;

const AchieveList& ListOf(int tab) {
    const auto& achievements = FindModel<AchievementManager>();
    return tab == 1 ? achievements.m_tAchieveList : achievements.m_tDailyTaskList;
}

bool HasFinished(const AchieveList& list) {
    return std::ranges::any_of(list, [](const auto& record) { return record->m_nStat == Type::FINISH; });
}

}  // namespace

NodePtr VrewardMain::create() {
    m_source = {
        .NumberOfCells = [this] { return static_cast<int>(ListOf(m_nTag).size()); },
        .CellSize = [](int) { return VtaskNode::SIZE; },
        .CellAtIndex = [this](int i, const NodePtr& old) -> NodePtr {
            const AchieveList& list = ListOf(m_nTag);
            // Cells are asked for from 1, while the list starts at 0.
            if (i < 1 || i > std::ssize(list)) return nullptr;
            // Refills the old row if it can be reused, or else builds one from the record.
            return RefillCell<VtaskNode>(
                old, [&](VtaskNode& row) { row.Update(list[i - 1]); }, list[i - 1]);
        },
    };
    On("OnClickTab", [this](int tab) { OnClickTab(tab); });
    NodePtr root = LoadLayout("ccb/reward/rewardmain.ccbi");
    Listen(NOTIFY_TAG::ACHIEVEMENT_UPDATE, [this] { Refresh(); });
    OnClickTab(1);
    return root;
}

void VrewardMain::OnClickTab(int tab) {
    m_nTag = tab;
    Refresh();
    m_tabs.Choose(tab);
}

VtaskNode* VrewardMain::Row(int index) const {
    const auto list = m_nodeLists->ChildByTag<NewTableView>(m_nTag);
    // CellAt counts from 0, so row 1 is cell 0.
    return list ? dynamic_cast<VtaskNode*>(list->CellAt(index - 1).get()) : nullptr;
}

void VrewardMain::Refresh() {
    OnCreatePageView(m_nTag);
    // Both dots are set, whichever tab is shown.
    for (int tab : {1, 2})
        if (NodePtr dot = m_reddot->ChildByTag(tab)) dot->SetVisible(HasFinished(ListOf(tab)));
}

void VrewardMain::OnCreatePageView(int tab) {
    // A tab's table is built at its first showing and only reloaded after that.
    if (auto list = m_nodeLists->ChildByTag<NewTableView>(tab)) return list->Reload();
    auto list = NewTableView::Over(*m_layerScroll, m_source, ScrollView::Axis::Vertical);
    // The tag is how later calls and Row find this table.
    list->SetTag(tab);
}

}  // namespace view::achievement
