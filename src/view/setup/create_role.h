// The panel in which a new player names the legion. Whoever adds it also removes it, on hearing VIEW_CREATING.
#pragma once

#include "view/core/view.h"

namespace view::setup {

class VCreateRole : public Widget {
public:
    // It has its place already, and its controls hear touches before a cover at priority -100.
    VCreateRole();

private:
    void OnRandom();
    void OnSell();

    OUTLET(EditBox, m_editName);
};

}  // namespace view::setup
