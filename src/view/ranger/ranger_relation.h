// The third page about an owned ranger: a card for each of its bonds with other heroes.
#pragma once

#include "view/core/widget.h"

namespace view::ranger {

class VRangerRelation : public Widget {
public:
    VRangerRelation();

    // An unknown id changes nothing.
    void UpdateInfo(int64_t rangerId);

private:
    NodePtr m_cards;
};

}  // namespace view::ranger
