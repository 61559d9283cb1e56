// The arena's two popups: a lineup of six, the player's own or an opponent's with the challenge, and the purchase of
// more challenges when none are left.
#pragma once

#include "view/common/veiled_popup.h"
#include "view/core/view.h"

namespace view::arena {

class VArenaHandleNode : public VeiledPopup {
public:
    static constexpr std::string_view NAME = "VArenaHandleNode";
    static constexpr int TAG = 222;

    // Slot 1 to 3 for an opponent, 0 for the own lineup.
    static void Open(int32_t slot);

    explicit VArenaHandleNode(int32_t slot);
    void UpdateInfo(int32_t slot);

    void OnChallenge();
    void OnLineup();

private:
    void ShowOwn();
    void ShowEnemy();

    int32_t m_slot = 0;

    OUTLET(Node, m_rangerNode);
    OUTLET(Label, m_power);
    OUTLET(Node, m_challengeNode);
    OUTLET(Label, m_rankTip);
    OUTLET(Label, m_rank);
    OUTLET(Label, m_winReward);
    OUTLET(Node, m_count);
    OUTLET(Label, m_countTip);
    OUTLET(Label, m_countTTF);
    OUTLET(Menu, m_lineupMenu);
    OUTLET(Menu, m_challengeMenu);
    OUTLET(Menu, m_closeMenu);
};

class VArenaBuyTime : public VeiledPopup {
public:
    static constexpr std::string_view NAME = "VArenaBuyTime";
    static constexpr int TAG = 147;

    static void Open();
    VArenaBuyTime();

private:
    int32_t m_extra = 0;  // taken when it opens

    OUTLET(Sprite, m_currencyIcon);
    OUTLET(Label, m_buyType);
    OUTLET(Label, m_buyPrice);
    OUTLET(Label, m_buyTime);
    OUTLET(Menu, m_menuList);
};

}  // namespace view::arena
