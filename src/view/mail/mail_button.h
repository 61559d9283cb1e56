// One row of the letter list: the title of the letter at a position of the unclaimed list.
#pragma once

#include "view/core/widget.h"

namespace view::mail {

class VMailButton : public Widget {
public:
    // A tap calls `onClick` with the row's position at that time.
    VMailButton(int index, std::function<void(int index)> onClick);

    void UpdateInfo(int index);
    void SetEnable(bool enabled);

    int m_nIndex = 0;

private:
    OUTLET(MenuItem, m_selectMenu);
    OUTLET(Label, m_menuName);
};

}  // namespace view::mail
