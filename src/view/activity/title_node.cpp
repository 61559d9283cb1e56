/*
 * Draws one tab from its layout and redraws it whenever Update is called; a tap passes the index
 * stored by the latest Update, not the one from construction, to the given callback.
 */
#include "view/activity/title_node.h"

namespace view::activity {

VActivityTitleNode::VActivityTitleNode(const rules::ActivityTmpl& tmpl, int index,
                                       std::function<void(int index)> onClick, DotCount dotCount)
    : m_dotCount(std::move(dotCount)) {
    On("OnClick", [this, onClick = std::move(onClick)] { onClick(m_nIndex); });
    AddLayout("ccb/activity/activitytitlenode.ccbi");
    // With 0 as the chosen index, a new tab 0 starts disabled and the others enabled, until the
    // screen calls Update with its real choice.
    Update(tmpl, index, 0);
}

void VActivityTitleNode::Update(const rules::ActivityTmpl& tmpl, int index, int curIndex) {
    m_nIndex = index;
    m_btnMain->SetEnabled(index != curIndex);
    if (Picture icon = LoadPicture(tmpl.m_sIcon)) m_sprIcon->SetPicture(icon);
    m_sprNew->SetVisible(m_dotCount(tmpl.m_nType) > 0);
    if (NodePtr number = m_sprNew->ChildByTag(1)) number->SetVisible(false);
    m_labelName->SetText(tmpl.m_sName);
}

}  // namespace view::activity
