// The arena's lists: the fight records with their replays, the win-count rewards with their claims, and the rank
// list with the reward of each place.
#pragma once

#include "model/arena/arena_manager.h"
#include "view/common/new_table_view.h"
#include "view/common/veiled_popup.h"
#include "view/core/view.h"

namespace view::arena {

// A fight record's row: the outcome, the change of rank, the opponent and the replay button. It
// may be reused for another record through UpdateInfo.
class VArenaCameraNode : public Widget {
public:
    explicit VArenaCameraNode(int index);
    void UpdateInfo(int index);

private:
    int m_nIndex = 0;
    // The record that the replay button asks for; 0 means there is none, and then the button is
    // hidden and its handler sends nothing.
    int64_t m_nCameraId = 0;

    OUTLET(Node, m_winFlag);
    OUTLET(Node, m_loseFlag);
    OUTLET(Label, m_rankTTF);
    OUTLET(Node, m_addSpr);
    OUTLET(Node, m_reduceSpr);
    OUTLET(Node, m_equalSpr);
    OUTLET(Node, m_headNode);
    OUTLET(Label, m_enemyLvl);
    OUTLET(Label, m_enemyName);
    OUTLET(Label, m_enemyPower);
    OUTLET(Menu, m_replayMenu);
};

// The records, the first at the bottom. Opening it marks them seen.
class VArenaCameraMain : public VBase {
public:
    static constexpr std::string_view NAME = "VArenaCameraMain";

    NodePtr create() override;
    void UpdateInfo();

private:
    // Null until the first UpdateInfo, which tells building the list from reloading it.
    NewTableViewPtr m_list;

    OUTLET(Node, m_scrollView);
    OUTLET(Node, m_scrollNode);
    OUTLET(Label, m_labelBarTitle);
    OUTLET(Node, m_emptyTip);
};

// A win-count tier's row: its item, its condition with the progress, and the claim once the tier
// is reached.
class VArenaRewardNode : public Widget {
public:
    explicit VArenaRewardNode(int index);
    void UpdateInfo(int index);

private:
    int m_nIndex = 0;
    // Win count and item of the tier last drawn, kept for the handlers: the claim sends m_nWin,
    // and a tap on the item looks up m_nTmplId.
    int32_t m_nWin = 0;
    int32_t m_nTmplId = 0;

    OUTLET(Node, m_bg1);
    OUTLET(Node, m_bg2);
    OUTLET(Node, m_itembg1);
    OUTLET(Sprite, m_itemimg);
    OUTLET(Layer, m_itemcolor);
    OUTLET(Label, m_title);
    OUTLET(Label, m_reward);
    OUTLET(Label, m_condition);
    OUTLET(Label, m_schedule);
    OUTLET(Node, m_conduct);
    OUTLET(Node, m_receive);
};

// The win rewards in the layout that the fight records also use, with the first entry at the top.
class VArenaReward : public VBase {
public:
    static constexpr std::string_view NAME = "VArenaReward";

    NodePtr create() override;
    void UpdateInfo();

private:
    NewTableViewPtr m_list;

    OUTLET(Node, m_scrollView);
    OUTLET(Node, m_scrollNode);
    OUTLET(Label, m_labelBarTitle);
    OUTLET(Node, m_emptyTip);
};

// A place's row. It keeps no index, since it has no handlers that would need one after drawing.
class VArenaRankNode : public Widget {
public:
    explicit VArenaRankNode(int index);
    void UpdateInfo(int index);

private:
    OUTLET(Node, m_norBg);
    OUTLET(Node, m_rankFlags);
    OUTLET(Label, m_rankTTF);
    OUTLET(Node, m_headNode);
    OUTLET(Label, m_levelTTF);
    OUTLET(Label, m_nameTTF);
    OUTLET(Node, m_rewardNode);
};

class VArenaRankMain : public VeiledPopup {
public:
    static constexpr std::string_view NAME = "VArenaRankMain";
    // The key under which Open finds and removes an earlier popup in the current scene.
    static constexpr int TAG = 234;

    // A second list replaces the first.
    static void Open();
    VArenaRankMain();

private:
    OUTLET(Label, m_rankTip);
    OUTLET(Node, m_scrollView);
    OUTLET(Node, m_scrollNode);
};

// The view's side of the presenter interface through which the rank list is opened.
class ArenaPopups : public ArenaPresenter {
public:
    void ShowRanks() override;
};

}  // namespace view::arena
