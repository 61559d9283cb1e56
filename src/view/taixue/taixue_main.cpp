/*
 * Builds all three pages in create and leaves OnClickTab to bring the tab bar, the pages' extra
 * parts and the dots into line with the chosen tab. Each page's tag is its tab number, and
 * OnClickTab finds pages by it, so they must all be added before its first call.
 */
#include "view/taixue/taixue_main.h"

#include "model/upgrade/upgrade_manager.h"
#include "view/taixue/ranger_page.h"

namespace view::taixue {
namespace {

constexpr int TABS = 3;
constexpr int TAB_EXTRA = 199;  // a page's part that shows only with its tab

}  // namespace

NodePtr VTaixueMainView::create() {
    const Params& params = curNotifyParam();
    const int tab = params.Int(1, VLISTVIEW);
    const std::optional<Point> offset = params.FindPoint(2);
    // The scroll place belongs to the opening tab: with tab 2, VWakeListView gets it and the other
    // two get nullopt.
    const auto offsetFor = [&](int page) { return page == tab ? offset : std::nullopt; };
    On("OnClickTab", [this](int tag) { OnClickTab(tag); });
    NodePtr root = LoadLayout("ccb/taixue/taixuemain.ccbi");
    m_ChildNode->Add<VListView>(0, offsetFor(VLISTVIEW))->SetTag(VLISTVIEW);
    m_ChildNode->Add<VWakeListView>(offsetFor(VWAKELISTVIEW))->SetTag(VWAKELISTVIEW);
    m_ChildNode->Add<VRealizationView>(offsetFor(VREALIZATIONVIEW))->SetTag(VREALIZATIONVIEW);
    OnClickTab(tab);
    return root;
}

void VTaixueMainView::OnClickTab(int tab) {
    // One value for all three dots: some ranger can awaken.
    m_tabs.Choose(tab);
    const bool hasDot = FindModel<UpgradeManager>().GetIsRedDot();
    for (int tag = 1; tag <= TABS; ++tag) {
        // A page without such a part, or a tab without a dot, is passed over.
        if (const NodePtr extra = m_ChildNode->Child(tag).ChildByTag(TAB_EXTRA)) extra->SetVisible(tag == tab);
        if (const NodePtr dot = m_reddot->ChildByTag(tag)) dot->SetVisible(hasDot);
    }
}

}  // namespace view::taixue
