// Cuts text into lines by the Unicode rules, so that no Chinese line opens with a comma or ends with an opening
// bracket.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct TextLine {
    std::u32string m_text;
    double m_width = 0;
};

// At least one line. A `maxWidth` of 0 breaks at new-line characters only; a word wider than a line is cut.
std::vector<TextLine> BreakLines(const std::u32string& text, double maxWidth,
                                 const std::function<double(char32_t)>& advance);

}  // namespace platform
