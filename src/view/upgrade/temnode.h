// One requirement of an awakening: the item's icon and how many are owned of how many needed.
#pragma once

#include "view/core/widget.h"

namespace view::upgrade {

class VTemnode : public Widget {
public:
    using ClickFunc = std::function<void(int32_t tmplId, int64_t owned)>;

    // A disabled cell is an empty place in the grid: it shows no count and ignores taps.
    VTemnode(Picture icon, ClickFunc click, int32_t tmplId, int32_t needed, int64_t owned, bool enabled = false);

private:
    OUTLET(Sprite, m_temicon);
    OUTLET(Label, m_anteil);
};

}  // namespace view::upgrade
