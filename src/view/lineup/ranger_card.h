// What a lineup position and a drawer entry have in common: a ranger's head, name, profession and level.
#pragma once

#include "view/core/widget.h"
#include "view/lineup/lineup_editor.h"

namespace view::lineup {

class RangerCard : public Widget {
protected:
    RangerCard(LineupEditor& editor, const std::string& layoutName);

    // Without a ranger the head goes; the rest is for the kind of card to hide.
    void ShowRanger(const rules::RangerPtr& shown);

    LineupEditor& m_editor;

private:
    OUTLET(Node, m_sprHead);
    OUTLET(Label, m_labelName);
    OUTLET(Sprite, m_sprProf);
    OUTLET(Label, m_labelLevel);
};

}  // namespace view::lineup
