// The standing figure of a position's ranger, with what the terrain does to its power.
#pragma once

#include "rules/ranger/ranger.h"
#include "view/core/widget.h"

namespace view::lineup {

class VPosAnima : public Widget {
public:
    VPosAnima();

    void UpdateInfo(const rules::RangerPtr& shown, rules::TERRAIN_TYPE terrain);

private:
    void ShowFactor(std::optional<double> factor);

    base::Owner m_load;  // Of the latest background load, so that an overtaken one is dropped.
    OUTLET(Sprite, m_sprUnit);
    OUTLET(Label, m_labelPercent);
    OUTLET(Node, m_sprAdept);
};

}  // namespace view::lineup
