/*
 * Builds the friends screen from three pages placed in one holder and tagged 1 to 3, the numbers
 * by which the tab bar chooses between them.
 */
#include "view/friend/friend_main.h"

#include "view/core/view_manager.h"
#include "view/friend/friend_tabs.h"

namespace view::friends {

NodePtr VFrdMainView::create() {
    On("OnClickTab", [this](int tag) { OnClickTab(tag); });
    NodePtr root = LoadLayout("ccb/friend/mainview.ccbi");
    m_pagPos->Add<VFriendList>()->SetTag(1);
    m_pagPos->Add<VApplication>()->SetTag(2);
    m_pagPos->Add<VSearch>()->SetTag(3);
    // Comes after the pages are added, so that the tab bar finds them.
    OnClickTab(1);
    return root;
}

void VFrdMainView::OnHelp() {
    base::Log("VFrdMainView: OnHelp");
}

void VFrdMainView::OnReturn() {
    Views().OpenReturnView();
}

void VFrdMainView::OnClickTab(int tag) {
    m_tabs.Choose(tag);
}

}  // namespace view::friends
