// The board of the current battle point: the opponent, the progress of the run and what is left of each of its
// positions, with the button that starts the battle.
#pragma once

#include "message/expedition.h"
#include "view/core/widget.h"

namespace view::expedition {

// One position of the opponent; empty, it is only darkened.
class VRangerNode : public Widget {
public:
    explicit VRangerNode(const message::ExpeditionMonster* expMonster);

private:
    OUTLET(Sprite, m_sprHead);
    OUTLET(Label, m_status);
    OUTLET(Node, m_colorlayer);
};

// While shown it keeps the touches that begin on it from the path below.
class VExpStageInfo : public WidgetOf<Layer> {
public:
    VExpStageInfo();

    // Fills the board with the opponent that the expedition holds, for the battle at `stageId`.
    void show(int32_t stageId);
    void hide();
    void OnReturn();
    // Fights the battle for which the board was shown, even when the figure has walked on since.
    void OnCombat() const;

    bool isBol = false;

private:
    void Fill();

    int32_t m_nShownId = 0;

    OUTLET(Node, m_board);
    OUTLET(Label, m_labelTitle);
    OUTLET(Label, m_labelLevel);
    OUTLET(Label, m_proportion);
    OUTLET(Sprite, m_sprHead);
    OUTLET(Node, m_nodePos);
    OUTLET(Menu, m_menu);
};

// "3/12": the battle points passed, of the twelve.
std::string ProgressText(int32_t step);

}  // namespace view::expedition
