// The arena: the player's own figure with rank, level and name, today's terrain, the score, the challenges left, the
// cooldown, and the three opponents. A tap on an opponent opens the challenge, one on the own figure the own lineup.
#pragma once

#include "view/core/view.h"

namespace view::arena {

// One opponent, standing or walking in; hidden while its slot holds nobody.
class VArenaEnemyNode : public Widget {
public:
    static constexpr std::string_view STAND = "CombatStand";
    static constexpr std::string_view MOVE = "CombatMove";

    VArenaEnemyNode(int32_t slot, std::string_view animation);
    void UpdateInfo(int32_t slot, std::string_view animation);

private:
    int32_t m_slot = 0;
    int32_t m_headId = 0;
    std::string m_animation;
    base::Owner m_load;  // Of the latest background load, so that an overtaken one is dropped.

    OUTLET(Sprite, m_animaPos);
    OUTLET(Label, m_levelTTF);
    OUTLET(Label, m_labelLevel);
    OUTLET(Label, m_nameTTF);
    OUTLET(Node, m_touchLayer);
};

class VArenaMain : public VBase {
public:
    static constexpr std::string_view NAME = "VArenaMain";

    // Refuses with a toast while the arena is locked, and the current screen stays.
    NodePtr create() override;
    void UpdateInfo();
    void clear() override;

    // The controls by which the tutorial finds its way; the callbacks go by the same names.
    void OnFresh();
    void OnOpenReward();
    void OnOpenCamera();
    void OnOpenRank();
    void OnExchange();
    void OnTapEnemy(int32_t slot);
    void OnTapSelf();

private:
    void ShowSelf();
    void ShowCooldown();
    void ShowEnemies();

    // Set by the refresh button: every redraw then walks the opponents in. Shared by all arena screens, until one
    // closes.
    static inline bool s_bSlideIn = false;

    OUTLET(Sprite, m_bgSprite);
    OUTLET(Sprite, m_selfAnimaNode);
    OUTLET(Label, m_selfLevelTTF);
    OUTLET(Label, m_labelLevel);
    OUTLET(Label, m_selfNameTTF);
    OUTLET(Label, m_todayField);
    OUTLET(Sprite, m_todayFieldIcon);
    OUTLET(Label, m_scoreTTF);
    OUTLET(Label, m_arenaTimes);
    OUTLET(Label, m_arenaTimesSize);
    OUTLET(Node, m_countNode);
    OUTLET(Label, m_countTip);
    OUTLET(Label, m_countTTF);
    OUTLET(Node, m_enemiesNode);
    OUTLET(MenuItem, m_btnsx);
    OUTLET(Node, m_cameraTips);
    OUTLET(Node, m_rewardTips);
};

// Whether a challenge may go on: with none left it offers to buy more, or says that there are none.
bool PassChallengeGate();

// The town's way in: asks for the opponents, whom the arena shows when they come, and opens it without parameters.
std::optional<Params> AskForOpponents();

}  // namespace view::arena
