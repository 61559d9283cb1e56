// The actions that change one property of a node over time.
#include <cmath>

#include "base/script_error.h"
#include "platform/action/actions.h"
#include "platform/scene/progress_bar.h"

namespace platform {
namespace {

using Apply = std::function<void(double share)>;

// Turns the time into a share of the duration; whatever an action remembers between frames lives
// inside m_apply.
class TweenPlayback : public Playback {
public:
    TweenPlayback(double duration, Apply apply) : m_duration(duration), m_apply(std::move(apply)) {}

    // A duration of 0 goes straight to share 1, the end value, which is what makes instant actions
    // out of tweens.
    void Seek(double time) override { m_apply(m_duration > 0 ? time / m_duration : 1); }

private:
    double m_duration;
    Apply m_apply;
};

// `begin` looks at the node when the action's turn comes, and returns what to do in each frame.
Action FromCurrent(double duration, std::function<Apply(Node&)> begin) {
    // `begin` runs again at each start, so a repeated action takes its starting values afresh
    // every round.
    return {duration, [duration, begin = std::move(begin)](ActionContext& context) {
                return std::make_unique<TweenPlayback>(duration, begin(context.node));
            }};
}

Point Between(Point from, Point to, double share) {
    return {std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)};
}

Apply Fading(Node& node, int from, int to) {
    // Rounded, not cut off: from 255 to 0, the half-way share gives 128.
    return
        [&node, from, to](double share) { node.SetOpacity(static_cast<int>(std::lround(from + (to - from) * share))); };
}

Apply Turning(Node& node, double to) {
    // Interpolates the plain number and does not look for the shorter way round: 350 to 10 turns
    // back through 340 degrees.
    return [&node, from = node.Rotation(), to](double share) { node.SetRotation(std::lerp(from, to, share)); };
}

ProgressBar& AsBar(Node& node) {
    return base::Require(dynamic_cast<ProgressBar*>(&node), "progress bar for a progress action");
}

}  // namespace

Action Tween(double duration, std::function<void(Node&, double)> apply) {
    return FromCurrent(duration, [apply = std::move(apply)](Node& node) -> Apply {
        return [&node, apply](double share) { apply(node, share); };
    });
}

Action MoveTo(double duration, Point position) {
    return FromCurrent(duration, [position](Node& node) -> Apply {
        // The path is fixed at the start and written as absolute positions, so a move made by
        // something else meanwhile is overwritten in the next frame. MoveBy keeps such moves.
        return [&node, from = node.Position(), position](double share) {
            node.SetPosition(Between(from, position, share));
        };
    });
}

Action MoveBy(double duration, Point offset) {
    return FromCurrent(duration, [offset](Node& node) -> Apply {
        // `from` and `last` change from frame to frame, hence the mutable lambda.
        return [&node, offset, from = node.Position(), last = node.Position()](double share) mutable {
            // Adds what others moved the node by since the last frame. With a start at 0 and an
            // offset of 100, the node is at 50 half-way; pushed to 60, it makes `from` 10 and ends
            // at 110.
            from = from + (node.Position() - last);
            last = from + offset * share;
            node.SetPosition(last);
        };
    });
}

Action BezierTo(double duration, Point control1, Point control2, Point end) {
    return FromCurrent(duration, [=](Node& node) -> Apply {
        return [=, &node, from = node.Position()](double t) {
            // A cubic curve by repeated interpolation: four points give three, then two, then one.
            // For x values 0, 0, 100, 100 and t 0.5 these are 0, 50, 100, then 25, 75, then 50.
            // `middle` is used twice, so it is worked out once.
            const Point middle = Between(control1, control2, t);
            node.SetPosition(Between(Between(Between(from, control1, t), middle, t),
                                     Between(middle, Between(control2, end, t), t), t));
        };
    });
}

Action ScaleTo(double duration, double scale) {
    return ScaleTo(duration, scale, scale);
}

Action ScaleTo(double duration, double scaleX, double scaleY) {
    return FromCurrent(duration, [=](Node& node) -> Apply {
        return [=, &node, fromX = node.ScaleX(), fromY = node.ScaleY()](double share) {
            node.SetScaleX(std::lerp(fromX, scaleX, share));
            node.SetScaleY(std::lerp(fromY, scaleY, share));
        };
    });
}

Action RotateTo(double duration, double degrees) {
    return FromCurrent(duration, [degrees](Node& node) { return Turning(node, degrees); });
}

Action FadeTo(double duration, int opacity) {
    return FromCurrent(duration, [opacity](Node& node) { return Fading(node, node.Opacity(), opacity); });
}

Action FadeIn(double duration) {
    // Begins at 0 whatever the node's opacity is, unlike FadeTo, so a half-faded node first drops
    // to invisible.
    return FromCurrent(duration, [](Node& node) { return Fading(node, 0, 255); });
}

Action FadeOut(double duration) {
    // Likewise begins at full opacity, even on a node that is already partly faded.
    return FromCurrent(duration, [](Node& node) { return Fading(node, 255, 0); });
}

Action TintTo(double duration, Color tint) {
    return FromCurrent(duration, [tint](Node& node) -> Apply {
        return [&node, from = node.Tint(), tint](double share) { node.SetTint(Mix(from, tint, share)); };
    });
}

Action ProgressTo(double duration, double percent) {
    return FromCurrent(duration, [percent](Node& node) -> Apply {
        // The node's type is checked when the action starts, since no node is known when it is
        // made.
        ProgressBar& bar = AsBar(node);
        return [&bar, from = bar.Percent(), percent](double share) { bar.SetPercent(std::lerp(from, percent, share)); };
    });
}

Action Delay(double duration) {
    // Leaves the node alone; only its duration matters, as a gap between the steps of a sequence.
    return Tween(duration, [](Node&, double) {});
}

}  // namespace platform
