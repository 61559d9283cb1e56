/*
 * Works out the affine transforms and rectangle arithmetic that place nodes and pictures. A
 * transform is six numbers, so combining two or undoing one takes a few products and no general
 * matrix code.
 */
#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Transform Transform::Rotation(double degrees) {
    const double angle = degrees * std::numbers::pi / 180;
    return {std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle), 0, 0};
}

// Starts from the moved corner and goes left and down by the negative parts of the two edges.
// Turning {0, 0, 10, 20} by 90 degrees gives the edges (0, -10) and (20, 0), and so the box {0,
// -10, 20, 10}.
Rect Transform::Apply(const Rect& rect) const {
    const Point corner = Apply(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point up{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(up.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(up.y, 0.0), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

std::optional<Transform> Transform::Inverse() const {
    const double area = a * d - b * c;
    // The sum is not finite if any of the six numbers is infinite or NaN, so one test covers them
    // all.
    if (!std::isfinite(area + tx + ty) || std::abs(area) < 1e-12) return std::nullopt;
    return Transform{d / area, -b / area, -c / area, a / area, (c * ty - d * tx) / area, (b * tx - a * ty) / area};
}

Transform Transform::operator*(const Transform& inner) const {
    const Point origin = Apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

// Each side stops at 0 by itself: spans 0 to 10 and 20 to 30 give left 20 and width 0, not -10.
Rect Intersection(const Rect& first, const Rect& second) {
    const double left = std::max(first.x, second.x);
    const double bottom = std::max(first.y, second.y);
    return {left, bottom, std::max(0.0, std::min(first.Right(), second.Right()) - left),
            std::max(0.0, std::min(first.Top(), second.Top()) - bottom)};
}

}  // namespace platform
