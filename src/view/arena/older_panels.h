// Three panels of an earlier arena, in which players won fame and rose through officer ranks: the challenge panel
// with its four opponents, the arena lineup, and the officer rank. The server has neither fame nor ranks, so each
// panel shows a state that its caller gives, and the controls that would need a request of that arena do nothing.
// Nothing opens them yet.
#pragma once

#include "message/arena.h"
#include "view/core/widget.h"
#include "view/lineup/lineup_editor.h"

namespace view::lineup {
class VDragLayer;
class VPosAnima;
class VPosNode;
}  // namespace view::lineup

namespace view::arena::older {

enum class ENEMY_CHALLENGE_TYPE { CANCHALLENGE, CANTCHALLENGE, AVENGE };

struct OfficerTmpl {
    std::string name;
    int32_t quality = 1;  // 1 to 5
    std::vector<std::string> effectdesc;
    std::vector<std::pair<int32_t, int32_t>> itemlist;  // the daily reward: item id and count
    int32_t needfame = 0;
    int64_t needcoin = 0;
};

struct OlderEnemy {
    int32_t officerid = 0;
    ENEMY_CHALLENGE_TYPE challengestate = ENEMY_CHALLENGE_TYPE::CANCHALLENGE;
};

// What the earlier arena kept beside today's record and opponents.
struct OlderArenaState {
    int32_t accumulatefame = 0;
    int32_t lastevengebuytime = 0;
    int32_t lastevengetime = 0;
    int32_t officerlevel = 1;
    int32_t fame = 0;
    int32_t officerrewardstat = 0;                 // 0 while today's officer reward waits
    bool challengeing = false;                     // a run of challenges is under way
    bool canGetReward = false;                     // a win-count reward waits
    std::map<int32_t, OlderEnemy> enemies;         // by opponent index
    std::map<int32_t, int32_t> m_tEnemyMap;        // the fame for beating the opponent at each position
    std::map<int32_t, OfficerTmpl> m_tOfficerMap;  // by rank
};
using OlderArenaStatePtr = std::shared_ptr<const OlderArenaState>;

// An opponent's card of the challenge panel.
class VArenaEnemyNode : public Widget {
public:
    VArenaEnemyNode(int32_t index, OlderArenaStatePtr state);
    void UpdateInfo(int32_t index);

private:
    void OnFight() const;
    void OnAvenge() const;

    const OlderArenaStatePtr m_state;
    int32_t m_index = 0;
    int32_t m_buyableRevenges = 0;
    OUTLET(Node, m_nothingNode);
    OUTLET(Node, m_infoNode);
    OUTLET(Label, m_nameLable);
    OUTLET(Sprite, m_headIcon);
    OUTLET(Label, m_enemyPower);
    OUTLET(Label, m_getFame);
    OUTLET(Node, m_fightMenu);
    OUTLET(MenuItem, m_btnFight);
    OUTLET(Node, m_avengeMenu);
    OUTLET(MenuItem, m_btnAvenge);
};

class VArenaChallenge : public Widget {
public:
    static constexpr int CARDS = 4;
    static constexpr double CARD_STEP = 230;

    explicit VArenaChallenge(OlderArenaStatePtr state);
    void UpdateInfo();

private:
    void SetColor();
    void ShowButtons();

    const OlderArenaStatePtr m_state;
    OUTLET(Node, m_infoNode);
    OUTLET(Sprite, m_fieldIcon);
    OUTLET(Sprite, m_fieldDesc);
    OUTLET(Label, m_totalFame);
    OUTLET(Label, m_serialWin);
    OUTLET(Label, m_arenaPower);
    OUTLET(Label, m_arenaTime);
    OUTLET(Label, m_leftTime);
    OUTLET(Node, m_rewardMenu);
    OUTLET(Node, m_lineupMenu);
    OUTLET(Node, m_endMenu);
    OUTLET(Node, m_enemyNode);
};

// The arena lineup, shown as it stands: the earlier arena's way of changing it is gone.
class VArenaLineup : public Widget, public lineup::LineupEditor {
public:
    explicit VArenaLineup(OlderArenaStatePtr state);
    void UpdateInfo();

    rules::RangerPtr RangerAt(int32_t pos) const override;
    rules::RangerList IdleRangers() const override { return {}; }
    void PutOn(const rules::Ranger& /*ranger*/, int32_t /*pos*/) override {}
    bool TakeOff(const rules::Ranger& /*ranger*/, int32_t /*pos*/) override { return false; }

private:
    void OnStartChallenge() const;
    int32_t BuyableChallenges() const;

    const OlderArenaStatePtr m_state;
    std::shared_ptr<lineup::VDragLayer> m_dragLayer;
    std::map<int32_t, std::shared_ptr<lineup::VPosNode>> m_positions;
    std::map<int32_t, std::shared_ptr<lineup::VPosAnima>> m_figures;
    OUTLET(Node, m_iconPosNode);
    OUTLET(Node, m_nodeAnimation);
    OUTLET(Label, m_labelFightPower);
    OUTLET(Sprite, m_sprRotate);
    OUTLET(ScrollView, m_scrollLayer);
    OUTLET(MenuItem, m_btnChallenge);
};

class VArenaOfficer : public Widget {
public:
    explicit VArenaOfficer(OlderArenaStatePtr state);
    void UpdateInfo();
    // The detail of a reward item's template.
    static void ClickFunc(int32_t itemid, int32_t itemnum);

private:
    void SetColor();
    void ShowRank(const OfficerTmpl& officer, Label& name, Node& effects, Node& icons);

    const OlderArenaStatePtr m_state;
    int32_t officerid = 0;
    bool hasMake = false;
    OUTLET(Node, m_curNode);
    OUTLET(Node, m_nextNode);
    OUTLET(Label, m_curOfficial);
    OUTLET(Node, m_curEffect);
    OUTLET(Node, m_curRewardIcon);
    OUTLET(Node, m_nothing);
    OUTLET(Label, m_nextOfficial);
    OUTLET(Label, m_nextFame);
    OUTLET(Node, m_nextEffect);
    OUTLET(Label, m_officialPrice);
    OUTLET(Node, m_nextRewardIcon);
    OUTLET(Label, m_curFame);
    OUTLET(MenuItem, m_btnReward);
    OUTLET(MenuItem, m_btnUpOfficial);
};

// 9999 in full; above 10000 in 万 and above 100000000 in 亿, rounded.
std::string SilverPriceText(int64_t amount);
// Where the i-th of n reward icons stands in the officer panel.
double RewardIconX(int i, int n);

}  // namespace view::arena::older
