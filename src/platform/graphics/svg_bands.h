// Cuts an SVG picture into bands of rows, or any rectangles, each holding only the shapes that can reach it, so that a
// piece does not read and flatten the whole picture again.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/geometry.h"

namespace platform {

class SvgBands {
public:
    // `size` is the picture's size in units. What cannot be measured here goes into every band.
    SvgBands(std::string text, Size size);

    // The picture with a root that shows only the rows from `top` to `bottom`, in units, and only the shapes that
    // come within `slack` units of them.
    std::string Band(double top, double bottom, double slack) const;
    // The picture with a root that shows only `area`, in units, and only the shapes that come within `slack` units of
    // it.
    std::string Piece(const Rect& area, double slack) const;
    // False when the root cannot be found, and the text is best read whole.
    bool IsReadable() const { return m_readable; }
    const std::string& Text() const { return m_text; }

    // An element that a piece may leave out: its text, and the box that it covers in the root's units.
    struct Part {
        size_t begin;
        size_t end;
        double left;
        double top;
        double right;
        double bottom;
        // The definitions that it refers to.
        std::vector<size_t> uses;
    };
    // What the root's definitions hold, a gradient say, which a piece leaves out when none of its shapes refers to it.
    struct Definition {
        size_t begin;
        size_t end;
        std::vector<size_t> uses;
    };

private:
    void FindUses(const std::vector<std::pair<std::string, size_t>>& ids);

    std::string m_text;
    Size m_size;
    // The root's viewBox, or the size.
    Rect m_box;
    bool m_closedRoot = false;
    size_t m_bodyBegin = 0;
    bool m_readable = false;
    std::vector<Part> m_parts;
    std::vector<Definition> m_definitions;
    // Referred to by what every piece holds.
    std::vector<bool> m_alwaysUsed;
};

}  // namespace platform
