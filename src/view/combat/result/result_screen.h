// The screen after a battle: a win with its rewards, or a loss with a hint.
#pragma once

#include "view/combat/result/level_up_panel.h"
#include "view/combat/result/reward_board.h"
#include "view/core/screen.h"

namespace view::combat {

class VCombatResult : public Screen {
public:
    static constexpr std::string_view NAME = "VCombatResult";
    // Only with a battle to show the result of.
    static bool MayOpen();
    NodePtr create() override;

    static void OnClose();

private:
    void ShowWin(const rules::CombatField& field);
    void ShowLoss(const rules::CombatField& field);
    void InfoShow();

    LevelUpPanel m_levelUp{*this};
    RewardBoard m_rewardBoard{*this, m_levelUp};
    // Absent on a loss.
    std::optional<std::vector<rules::RewardInfo>> m_rewards;

    OUTLET(Node, m_nodeBG);
    OUTLET(Node, m_nodeWin);
    OUTLET(Node, m_nodeFailed);
    OUTLET(Node, m_nodeInfo);
    OUTLET(Node, m_nodeLvUp);
    OUTLET(Node, m_nodeParticle);
    OUTLET(Node, m_nodeJet);
    OUTLET(Node, m_nodeFire);
    OUTLET(Menu, m_menu);
    OUTLET(MenuItem, m_btnReChallenge);
    OUTLET(Label, m_labelFailHint);
};

}  // namespace view::combat
