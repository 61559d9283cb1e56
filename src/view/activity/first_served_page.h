// The first-come page: the final reward with its claim, and a strip of task cards, one shown at a time, that the
// player swipes through and claims one by one.
#pragma once

#include "rules/activity/activity_templates.h"
#include "view/activity/task_node.h"

namespace view::activity {

class VFirstServed : public Widget {
public:
    enum DIRECTION { NONE = 0, LEFT = 1, RIGHT = 2 };

    // A card's width, and how far a switch slides the strip.
    static constexpr double CARD_STEP = 338;

    VFirstServed(const rules::ActivityTmpl& tmpl, int index);

    // Moves to the next card (LEFT) or the one before (RIGHT), or lays the strip out again (NONE).
    void OnSwitchInfo(DIRECTION direction);
    int CurrentCard() const { return m_nCurPage; }

private:
    void ShowFinalReward();
    void HandleSwipes();
    void Refresh();
    // The cards from the shown one on, in that order or backwards, wrapping round.
    void PlaceCards(int step);
    void FollowShownCard();

    std::vector<std::shared_ptr<VTaskNode>> m_cards;
    int m_nCurPage = 1;
    int32_t m_nClaimedPart = 1;
    double m_touchStartX = 0;
    double m_lastMove = 0;

    OUTLET(Label, m_desce);
    OUTLET(Node, m_itmelist);
    OUTLET(MenuItem, m_btnreceive);
    OUTLET(Node, m_havereceived);
    OUTLET(ScrollView, m_infoScroll);
    OUTLET(Layer, m_layerview);
    OUTLET(MenuItem, m_receivesingle);
};

// How a swipe that ended `travelled` from its start, with a last move of `lastMove`, switches the strip: LEFT beyond
// ten points to the left while the last move went left; RIGHT short of that while it went right.
VFirstServed::DIRECTION SwipeOf(double travelled, double lastMove);

}  // namespace view::activity
