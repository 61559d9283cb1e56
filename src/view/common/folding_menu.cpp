/*
 * Opens and closes a button list in step with the layout's timelines: a press starts a timeline,
 * and the callback at its end swaps the two buttons and settles the fold's dot.
 */
#include "view/common/folding_menu.h"

#include "model/lineup/lineup_manager.h"
#include "model/upgrade/upgrade_manager.h"

namespace view {

bool FoldingMenu::HasNews() {
    return FindModel<LineupManager>().GetIsRedDot() || FindModel<UpgradeManager>().HasRangerNews();
}

FoldingMenu::FoldingMenu(LayoutOwner& screen) : m_screen(screen) {
    screen.On("OnExpansion", [this] { Open(); });
    screen.On("OnExpansionEnd", [this] { OnOpened(); });
    screen.On("OnCollapse", [this] { m_screen.Play("retracted"); });
    screen.On("OnCollapseEnd", [this] { OnClosed(); });
}

void FoldingMenu::Open() {
    m_screen.Play("expansion");
    // Shown from the start, so that the unrolling can be seen; OnClosed hides it only when the
    // rolling up has ended.
    m_menuList->SetVisible(true);
}

void FoldingMenu::OnOpened() {
    m_btnExpansion->SetVisible(false);
    m_btCollapse->SetVisible(true);
    m_expdot->SetVisible(false);
}

void FoldingMenu::OnClosed() {
    m_btCollapse->SetVisible(false);
    m_btnExpansion->SetVisible(true);
    m_menuList->SetVisible(false);
    m_expdot->SetVisible(HasNews());
}

}  // namespace view
