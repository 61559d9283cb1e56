// The popup of a city's star chest: its three conditions and their rewards, and the way on to the next city.
#pragma once

#include "rules/chapter/chapter_templates.h"
#include "view/chapter/grey_popup.h"

namespace view::chapter {

// It needs no clearing up, so anyone may close it: `ClosePopup(VChapterBox::NAME)`.
class VChapterBox : public GreyPopup {
public:
    static constexpr std::string_view NAME = "VChapterBox";
    static constexpr int TAG = 247;
    static constexpr int STARS = 3;

    // Replaces one that is open. The stars above `preStar`, which a claim has just paid out, are animated.
    static void Open(int32_t cityKey, int preStar);
    VChapterBox(int32_t cityKey, int preStar);

private:
    void UpdateInfo(int preStar);
    void ShowStars(int reached, int preStar);
    void RevealButtons(double delay);
    void OnNext();

    const int32_t m_nCityKey;

    OUTLET(Node, m_starnode);
    OUTLET(Node, m_rewardnode);
    OUTLET(Node, m_nextCityMenu);
    OUTLET(Node, m_closeMenu);
};

}  // namespace view::chapter
