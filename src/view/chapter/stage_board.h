// The board that slides in over the stage map and shows one stage, to challenge it or to wipe its city out.
#pragma once

#include "rules/chapter/chapter_templates.h"
#include "view/core/widget.h"

namespace view::chapter {

// While hidden it takes only the touches at the height of its pull tab; while shown, all that reach it.
class VStageInfo : public WidgetOf<Layer> {
public:
    VStageInfo();

    void UpdateInfo(const rules::StageTmpl& stage);
    // Does nothing until the board has been filled.
    void Show();
    void Hide();
    void OnCombat() const;

private:
    void AwaitPull();
    void ShowTries();
    void ShowDrops();
    void ShowAction();
    void ShowWipeTimes();
    void StepWipeTimes(int step);
    void OnWipe();
    void OnViewDrop(int slot) const;

    const rules::StageTmpl* m_tTmpl = nullptr;

    OUTLET(Node, m_sprPull);
    OUTLET(Sprite, m_sprHead);
    OUTLET(Label, m_labelStage);
    OUTLET(Label, m_labelTitle);
    OUTLET(Label, m_labelInfo);
    OUTLET(Node, m_timesNode);
    OUTLET(Label, m_lastTimesTTF);
    OUTLET(Label, m_credential);
    OUTLET(Node, m_combatNode);
    OUTLET(Node, m_wipeNode);
    OUTLET(Label, m_wipeTimes);
    OUTLET(Sprite, m_addTimesSpr);
    OUTLET(Sprite, m_reduceTimesSpr);
    OUTLET(Layer, m_addTimesLayer);
    OUTLET(Layer, m_reduceTimesLayer);
};

// 99999 in full, 125000 as "12.5w".
std::string DropAmountText(int32_t amount);

}  // namespace view::chapter
