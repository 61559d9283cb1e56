// A row of stars that starts at its origin; two levels make one star.
#pragma once

#include <cmath>

#include "view/core/prelude.h"

namespace view {

class VStarbar : public Node {
public:
    enum class ALIGNMENT { LEFT = 1, RIGHT = 2 };

    // The level may be a fraction: any remainder over whole stars shows as a half star.
    explicit VStarbar(double level, ALIGNMENT alignment = ALIGNMENT::LEFT) {
        const double step = alignment == ALIGNMENT::LEFT ? 25 : -25;
        const int stars = static_cast<int>(std::floor(level / 2));
        for (int star = 0; star < stars; ++star) Add<Sprite>("view/common/star.png")->SetX(star * step);
        if (alignment == ALIGNMENT::LEFT && std::fmod(level, 2) > 0)
            Add<Sprite>("view/common/half_star.png")->SetX(stars * step);
    }
};

}  // namespace view
