/*
 * Fills one cell from a list entry, which is either a ranger to be composed or one with a name and
 * quality to show. A click hands the cell's current position to the callback given at
 * construction.
 */
#include "view/ranger/ranger_view_node.h"

#include "view/ranger/ranger_head.h"
#include "view/ranger/ranger_looks.h"

namespace view::ranger {

VRangerViewNode::VRangerViewNode(std::function<void(int position)> select) {
    // m_nIndex is read at the click, not now, so a cell that Update has moved reports its latest
    // position.
    On("OnClick", [this, select = std::move(select)] { select(m_nIndex); });
    AddLayout("ccb/ranger/rangerviewnode.ccbi");
}

void VRangerViewNode::Update(const ListEntry& entry, int position, int selected) {
    const rules::ComposeRangerTmpl* compose = entry.m_tComposeTmp;
    m_nIndex = position;
    m_btnMain->SetTag(position);
    // The selected cell cannot be clicked, so it never selects itself again.
    m_btnMain->SetEnabled(position != selected);
    m_profession->SetVisible(ShowProfession(*m_profession, entry.Profession()));
    ShowHead(*m_head, &entry.Tmpl(), {.grey = compose && !compose->IsComplete(), .stars = true});
    // The dot means that the ranger can be composed now or, without a compose template, that it
    // can awaken.
    m_sprdot->SetVisible(compose ? compose->IsComplete() : CanAwaken(entry.Tmpl()));

    m_labelName->SetVisible(!compose);
    m_soul->SetVisible(compose != nullptr);
    if (compose) {
        m_num->SetText(SoulsText(*compose));
    } else {
        ShowQualityName(*m_labelName, entry.Tmpl().m_sName, entry.Quality());
    }
}

}  // namespace view::ranger
