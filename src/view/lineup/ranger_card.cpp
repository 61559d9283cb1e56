/*
 * Loads the card layout from the editor's folder and fills in the ranger's details.
 */
#include "view/lineup/ranger_card.h"

#include "view/ranger/ranger_head.h"
#include "view/ranger/ranger_looks.h"

namespace view::lineup {

RangerCard::RangerCard(LineupEditor& editor, const std::string& layoutName) : m_editor(editor) {
    // The card takes the size of its layout, which can differ with the editor's folder.
    Node::SetContentSize(AddLayout(editor.CardFolder() + layoutName)->ContentSize());
}

void RangerCard::ShowRanger(const rules::RangerPtr& shown) {
    if (shown) {
        ranger::ShowHead(*m_sprHead, shown->m_tTmpl);
        ranger::ShowQualityName(*m_labelName, shown->m_sName, shown->m_nQuality);
        ranger::ShowProfession(*m_sprProf, shown->m_nProfession);
        m_labelLevel->SetText(ranger::LevelText(shown->m_nLevel));
    } else {
        m_sprHead->RemoveAllChildren();
    }
    // The editor decorates empty cards too, and then gets a null ranger.
    m_editor.Decorate(*this, shown);
}

}  // namespace view::lineup
