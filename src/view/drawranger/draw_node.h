// The recruit screen's draw page: the three draw buttons with their prices, the free-draw countdowns and red dots.
#pragma once

#include "view/core/widget.h"

namespace view::drawranger {

class VDrawNode : public Widget {
public:
    VDrawNode();

    // 1 the cheap draw, 2 the gold draw, 3 ten draws: the tags of the buttons, which the guide taps too.
    void OnDraw(int type);

private:
    void Refresh();
    void Send(int type, int32_t price) const;
    // Runs on the label each frame until the draw's free time has come, then calls `onFree` once. It reads the time
    // afresh each frame, so that a later push reaches a running countdown.
    void StartCountdown(Label& label, int32_t timeKey, bool showsHours, std::function<void()> onFree);
    void ShowRuneFree();
    void ShowGoldFree();

    Node& Panel(int draw) const { return m_infonode->Child(draw); }

    std::optional<int32_t> m_pack;
    int m_drawType = 1;
    int32_t m_lastPrice = 0;

    OUTLET(Node, m_infonode);
    OUTLET(Node, m_reddot);
    OUTLET(Label, m_oneCost);
    OUTLET(Label, m_twoCost);
    OUTLET(Label, m_threeCost);
    OUTLET(Label, m_countTTF);
    OUTLET(Label, m_countdowTTF);
    OUTLET(Label, m_freeTips);
};

}  // namespace view::drawranger
