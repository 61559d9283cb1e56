// The rewards of a won battle: experience and silver counting up, and an icon for everything else.
#pragma once

#include "rules/combat/combat_field.h"
#include "view/combat/result/level_up_panel.h"

namespace view::combat {

class RewardBoard {
public:
    RewardBoard(const LayoutOwner& screen, LevelUpPanel& levelUp) : m_screen(screen), m_levelUp(levelUp) {}

    void Show(const std::vector<rules::RewardInfo>& rewards);

private:
    void CountExperience(double amount);
    void DrawBar(double share);
    bool FillSlot(int tag, const rules::RewardInfo& reward);
    Label& Amount(int rowTag) const;

    const LayoutOwner& m_screen;
    LevelUpPanel& m_levelUp;
    Size m_fullBar;

    Outlet<Label> m_labelExpLv{m_screen, "m_labelExpLv"};
    Outlet<NineSlice> m_sprExpBar{m_screen, "m_sprExpBar"};
    Outlet<Node> m_nodeRwdLabel{m_screen, "m_nodeRwdLabel"};
    Outlet<Node> m_nodeRwdSpr{m_screen, "m_nodeRwdSpr"};
    Outlet<Node> m_labelRwdSpr{m_screen, "m_labelRwdSpr"};
};

}  // namespace view::combat
