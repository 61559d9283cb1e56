#include "platform/text/line_breaker.h"

#include <linebreak.h>

#include <algorithm>

#include "base/utf8.h"

namespace platform {
namespace {

// Sums of advances must not push out the last character of a line that fits exactly.
constexpr double kSlack = 1e-6;

// For each character, whether a line may end after it. The breaker reads U+FFFF as the end of the text, so `text`
// holds characters only (see `Printable`).
std::vector<char> FindBreaks(std::u32string_view text) {
    [[maybe_unused]] static const bool ready = (init_linebreak(), true);
    const std::vector<utf32_t> characters(text.begin(), text.end());
    std::vector<char> breaks(text.size());
    set_linebreaks_utf32(characters.data(), characters.size(), "zh", breaks.data());
    return breaks;
}

class Breaker {
public:
    Breaker(double maxWidth, const std::function<double(char32_t)>& advance)
        : m_maxWidth(maxWidth), m_advance(advance) {}

    void AddParagraph(std::u32string_view text) {
        if (m_maxWidth <= 0 || Width(text) <= m_maxWidth + kSlack) return AddLine(text);
        const std::vector<char> breaks = FindBreaks(text);
        for (size_t start = 0; start < text.size();) {
            const size_t end = LineEnd(text, breaks, start);
            std::u32string_view line = text.substr(start, end - start);
            while (line.ends_with(U' ')) line.remove_suffix(1);
            AddLine(line);
            start = end;
        }
    }

    std::vector<TextLine> m_lines;

private:
    size_t LineEnd(std::u32string_view text, const std::vector<char>& breaks, size_t start) const {
        double width = 0;
        size_t lastBreak = start;
        for (size_t i = start; i < text.size(); ++i) {
            width += m_advance(text[i]);
            if (width > m_maxWidth + kSlack && text[i] != U' ' && i > start) return lastBreak > start ? lastBreak : i;
            if (breaks[i] != LINEBREAK_NOBREAK) lastBreak = i + 1;
        }
        return text.size();
    }

    double Width(std::u32string_view text) const {
        double width = 0;
        for (const char32_t character : text) width += m_advance(character);
        return width;
    }

    void AddLine(std::u32string_view text) { m_lines.push_back({std::u32string(text), Width(text)}); }

    double m_maxWidth;
    const std::function<double(char32_t)>& m_advance;
};

// A tab is a space, other control characters are dropped, and what is no character shows as the replacement mark.
std::u32string Printable(const std::u32string& text) {
    std::u32string printable = text;
    std::ranges::replace(printable, U'\t', U' ');
    std::ranges::replace_if(printable, std::not_fn(base::IsCharacter), base::REPLACEMENT_CHARACTER);
    std::erase_if(printable, [](char32_t character) { return base::IsControl(character) && character != U'\n'; });
    return printable;
}

}  // namespace

std::vector<TextLine> BreakLines(const std::u32string& text, double maxWidth,
                                 const std::function<double(char32_t)>& advance) {
    const std::u32string printable = Printable(text);

    Breaker breaker(maxWidth, advance);
    for (size_t start = 0; start <= printable.size();) {
        const size_t end = std::min(printable.find(U'\n', start), printable.size());
        breaker.AddParagraph(std::u32string_view(printable).substr(start, end - start));
        start = end + 1;
    }
    return std::move(breaker.m_lines);
}

}  // namespace platform
