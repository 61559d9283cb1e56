// A player's profile, over whatever screen is current: one's own, or the one that PlayerCtrlManager received last.
// It shows the moment of its opening.
#pragma once

#include "view/core/view.h"

namespace view::playerview {

class VPlayerViewMain : public Popup {
public:
    static constexpr std::string_view NAME = "VPlayerViewMain";
    // Of the overlay on the scene, and of the info page in the overlay.
    static constexpr int PLAYPER_VIEW_INFO = 30;
    static constexpr int PLAYER_VIEW_CHANGHEAD = 32;

    // Without `pid` it is the player's own. A lineup head pushes `wayBack` before it leads to another screen.
    static std::shared_ptr<VPlayerViewMain> Open(std::optional<int64_t> pid, ReturnView wayBack);

    VPlayerViewMain(std::optional<int64_t> pid, ReturnView wayBack);

    void ClickSelfHead(int64_t rid);
    void ClickOtherHead();

private:
    // What the two kinds of profile both show.
    struct Summary {
        std::string name;
        int32_t headId = 0;
        int32_t level = 0;
        int32_t vipLevel = 0;
        int64_t power = 0;
    };

    struct LineupHead {
        int32_t tmplId = 0;
        std::string name;
        int32_t quality = 0;
        std::function<void()> onTap;
        bool isEnabled = false;
    };

    void UpdateInfoBySelf();
    void UpdateInfoByOther();
    void ShowSummary(const Summary& summary);
    void ShowOwnLineup();
    void ShowOtherLineup();
    void ShowHead(Node& position, const LineupHead& head);
    void ShowExp(int32_t level, int32_t exp);
    void ShowPicker(bool isShown);
    void OnShowRight();
    void LeaveFor(NOTIFY_TAG openType, Params params);

    int64_t m_playerId;
    bool m_isSelf;
    ReturnView m_wayBack;

    OUTLET(Label, m_playerName);
    OUTLET(Label, m_playerLevel);
    OUTLET(Label, m_fightPower);
    OUTLET(Label, m_vipLevel);
    OUTLET(Node, m_headListNode);
    OUTLET(Node, m_nameListNode);
    OUTLET(MenuItem, m_headMenu);
    OUTLET(Node, m_selfInfoNode);
    OUTLET(Layer, m_expTouchLayer);
    OUTLET(Label, m_expTip);
    OUTLET(ProgressBar, m_expBar);
    OUTLET(Label, m_coinNum);
    OUTLET(Label, m_goldNum);
    OUTLET(Node, m_otherInfoNode);
    OUTLET(Label, m_friendNum);
    OUTLET(MenuItem, m_makeFriendMenu);
};

}  // namespace view::playerview
