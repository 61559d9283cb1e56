/*
 * Turns an area and a sprite into a button that steps at once, then repeats after half a second's
 * hold. Both are captured by reference and must outlive the touch handling; the stem and the step
 * are copied.
 */
#include "view/chapter/hold_button.h"

namespace view::chapter {
namespace {

constexpr double REPEAT_DELAY = 0.5;
constexpr double REPEAT_INTERVAL = 0.1;

}  // namespace

void MakeHoldButton(Layer& area, Sprite& face, const std::string& stem, const std::function<void()>& step) {
    const auto press = [&face, stem, step](const Touch&) {
        face.SetPicture(stem + "_d.png");
        step();
        face.After(REPEAT_DELAY, [&face, step] { face.Every(REPEAT_INTERVAL, step); });
        return true;
    };
    const auto release = [&face, stem](const Touch&) {
        // Cancels the waiting delay as well as the running repeat.
        face.StopAllActions();
        face.SetPicture(stem + "_n.png");
    };
    area.HandleTouches({
        .priority = SCROLL_PRIORITY - 1,
        .swallows = true,
        .covers = [&area](Point world) { return area.IsShown() && area.Contains(world); },
        .began = press,
        .moved =
            [&area, release](const Touch& touch) {
                // Sliding off counts as letting go, and sliding back does not resume the steps.
                if (!area.Contains(touch.position)) release(touch);
            },
        .ended = release,
        .cancelled = release,
    });
}

}  // namespace view::chapter
