// Points, sizes and rectangles in design units: origin bottom-left, y up.
#pragma once

#include <cmath>

namespace base {

// Plain value types for two-dimensional arithmetic in doubles, whose operators and queries return
// new values and change nothing.
struct Point {
    double x = 0;
    double y = 0;

    double Length() const { return std::hypot(x, y); }

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    // Measured from the size's own corner, as a size has no position: {4, 2} gives {2, 1}.
    constexpr Point Centre() const { return {width / 2, height / 2}; }

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    constexpr double Right() const { return x + width; }
    constexpr double Top() const { return y + height; }
    constexpr Point Centre() const { return {x + width / 2, y + height / 2}; }
    // All four edges count as inside, so a point on the border of two touching rectangles is in
    // both. With x = 10 and width = 5, p.x may run from 10 to 15.
    constexpr bool Contains(Point p) const { return p.x >= x && p.x <= Right() && p.y >= y && p.y <= Top(); }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace base
