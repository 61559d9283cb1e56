// The expedition's map: the path of battles and chests, the runs left today and the ground where the figure stands,
// with the ways to reset the run, to the expedition's merchant, to its lineup and to its rules.
#pragma once

#include "view/core/view.h"

namespace view::expedition {

class VExpStageInfo;
class VStageNode;

class VExpeditionMain : public VBase {
public:
    static constexpr std::string_view NAME = "VExpeditionMain";

    // The bottom buttons.
    enum BUTTON { RESET = 1, SHOP = 2, LINEUP = 3, RULES = 4 };

    NodePtr create() override;
    void OnBtnBottomClick(int nTag);

    std::shared_ptr<VStageNode> m_path;
    std::shared_ptr<VExpStageInfo> m_board;

private:
    void ShowRunsLeft();
    void ShowTerrain();

    OUTLET(ScrollView, m_LayerField);
    OUTLET(ScrollView, m_LayerStageInfo);
    OUTLET(Label, m_surplus);
    OUTLET(Sprite, m_sprTerrain);
};

}  // namespace view::expedition
