// A city's star conditions, with the stars reached. Nothing leads here at present.
#pragma once

#include "rules/chapter/chapter_templates.h"
#include "view/raids/raid_popup.h"

namespace view::raids {

class VChallengeMain : public RaidPopup {
public:
    // Shows nothing for a city without star conditions.
    static void Open(int32_t cityKey);

    VChallengeMain(const rules::CitystarList& conditions, int32_t starsReached);

private:
    OUTLET(Node, m_citystarList);
};

}  // namespace view::raids
