// The design area, and the affine transform that carries points from one node's space into another's.
#pragma once

#include <optional>

#include "base/geometry.h"

namespace platform {

using base::Point;
using base::Rect;
using base::Size;

inline constexpr Size kDesignSize{960, 640};
inline constexpr Point kDesignCentre{480, 320};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Transform Translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Transform Scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    // Clockwise, with y up.
    static Transform Rotation(double degrees);

    Point Apply(Point point) const { return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty}; }
    // The upright box around the transformed rectangle.
    Rect Apply(const Rect& rect) const;
    // Absent when the transform flattens the plane, as a scale of 0 does.
    std::optional<Transform> Inverse() const;
    // The transform that applies `inner` first and this one after it.
    Transform operator*(const Transform& inner) const;
    bool operator==(const Transform&) const = default;
};

// Empty (of size 0) when the two do not meet.
Rect Intersection(const Rect& first, const Rect& second);

}  // namespace platform
