/*
 * Turns raw touches into a distance while the finger moves and one direction when it lifts.
 */
#include "view/ranger/swipe.h"

namespace view::ranger {

SWITCH SwipeDirection(const Touch& touch) {
    const double distance = touch.position.x - touch.start.x;
    // The last step must agree with the whole way: a finger 40 right of its start but just moving
    // back left gives NONE.
    if (distance > 0 && touch.Delta().x > 0) return SWITCH::RIGHT;
    return distance < 0 && touch.Delta().x < 0 ? SWITCH::LEFT : SWITCH::NONE;
}

TouchHandler SwipeHandler(std::function<void(double distance)> moved, std::function<void(SWITCH)> ended) {
    return {.moved = [moved = std::move(moved)](const Touch& touch) { moved(touch.position.x - touch.start.x); },
            .ended = [ended](const Touch& touch) { ended(SwipeDirection(touch)); },
            .cancelled = [ended = std::move(ended)](const Touch&) { ended(SWITCH::NONE); }};
}

}  // namespace view::ranger
