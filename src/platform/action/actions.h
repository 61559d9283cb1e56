// The actions: `node->Run(Sequence(MoveTo(0.3, place), Delay(1), Call([this] { Close(); })))`. Times are seconds.
#pragma once

#include <concepts>
#include <vector>

#include "base/owner.h"
#include "platform/action/action.h"
#include "platform/geometry.h"
#include "platform/graphics/color.h"

namespace platform {

Action MoveTo(double duration, Point position);
// Adds to whatever else moves the node meanwhile.
Action MoveBy(double duration, Point offset);
Action BezierTo(double duration, Point control1, Point control2, Point end);
Action ScaleTo(double duration, double scale);
Action ScaleTo(double duration, double scaleX, double scaleY);
// To the literal angle, not the shortest way round: from 350 to 10 turns back by 340.
Action RotateTo(double duration, double degrees);
Action FadeTo(double duration, int opacity);
// From 0 to 255 and from 255 to 0, whatever the opacity was.
Action FadeIn(double duration);
Action FadeOut(double duration);
Action TintTo(double duration, Color tint);
// For a ProgressBar.
Action ProgressTo(double duration, double percent);
// Jolts the node up to `strength` units about, and puts it back at the end or when stopped.
Action Shake(double duration, double strength);
// Calls `apply` every frame with the share of the time that has passed, ending with exactly 1.
Action Tween(double duration, std::function<void(Node&, double share)> apply);

Action Place(Point position);
Action Show();
Action Hide();
Action Delay(double duration);
// Takes effect once the steps due in the same frame have run.
Action RemoveSelf();
// Actions run only while their node is on the scene, so the callback may freely use that node, its ancestors and the
// screen that shows them. For anything else that may go first, name it as the owner.
Action Call(std::function<void()> callback);
Action Call(const base::Owner& owner, std::function<void()> callback);

Action Sequence(std::vector<Action> steps);
Action Spawn(std::vector<Action> parts);
Action Sequence(std::same_as<Action> auto... steps) {
    return Sequence(std::vector<Action>{std::move(steps)...});
}
Action Spawn(std::same_as<Action> auto... parts) {
    return Spawn(std::vector<Action>{std::move(parts)...});
}
Action Repeat(Action action, int times);
Action RepeatForever(Action action);

// `curve` maps the share of the time that has passed to the share of the action that is done.
Action Ease(Action action, std::function<double(double)> curve);
Action EaseIn(Action action, double rate = 2);
Action EaseOut(Action action, double rate = 2);

}  // namespace platform
