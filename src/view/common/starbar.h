// A row of stars that starts at its origin; two levels make one star.
#pragma once

#include "view/core/prelude.h"

namespace view {

class VStarbar : public Node {
public:
    enum class ALIGNMENT { LEFT = 1, RIGHT = 2 };

    explicit VStarbar(int level, ALIGNMENT alignment = ALIGNMENT::LEFT) {
        const double step = alignment == ALIGNMENT::LEFT ? 25 : -25;
        const int stars = level / 2;
        for (int star = 0; star < stars; ++star) Add<Sprite>("view/common/star.png")->SetX(star * step);
        if (alignment == ALIGNMENT::LEFT && level % 2 == 1)
            Add<Sprite>("view/common/half_star.png")->SetX(stars * step);
    }
};

}  // namespace view
