// Tells the player, after a battle, that the stars of the city just fought have changed.
#pragma once

#include "view/core/widget.h"

namespace view::chapter {

class VStarBox : public Popup {
public:
    // Shows nothing unless the campaign has a record of the city being fought, and the game keeps none.
    static void Open();
    VStarBox(const std::string& cityName, int stars);

private:
    OUTLET(Label, m_chapername);
    OUTLET(Label, m_star);
};

}  // namespace view::chapter
