/*
 * Finds an element's attributes by name and converts their text on demand. Attributes ticks off
 * each one it is asked for, and RejectUnread, called after the last question, fails on those left
 * over, which catches misspelt names. A Value holds views into the element's own strings, so the
 * element must outlive it and keep its attributes unchanged meanwhile.
 */
#include "platform/layout/attributes.h"

#include <charconv>

#include "base/lookup.h"
#include "base/number.h"
#include "base/script_error.h"
#include "platform/layout/theme.h"

namespace platform {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        // Without a further separator the piece runs to the end of the text, and the next start
        // lies past it, which ends the loop. Blank pieces are dropped, and the views point into
        // the caller's text.
        const size_t end = std::min(text.find(separator, start), text.size());
        std::string_view piece = text.substr(start, end - start);
        while (piece.starts_with(' ')) piece.remove_prefix(1);
        while (piece.ends_with(' ')) piece.remove_suffix(1);
        if (!piece.empty()) pieces.push_back(piece);
        start = end + 1;
    }
    return pieces;
}

std::vector<Value> Value::Pieces(char separator) const {
    std::vector<Value> pieces;
    for (const std::string_view piece : Split(m_text, separator))
        pieces.emplace_back(*m_element, *m_theme, m_name, piece);
    // Callers rely on at least one piece: Point takes front() and back() unchecked.
    if (pieces.empty()) Fail("is empty");
    return pieces;
}

bool Value::Flag() const {
    return Choice<bool>({{"true", true}, {"false", false}});
}

double Value::Number() const {
    // One leading plus is dropped because Length hands over the "+10" of "50%+10" as a term of its
    // own.
    const std::optional<double> number = base::ParseNumber(m_text.substr(m_text.starts_with('+') ? 1 : 0));
    if (!number) Fail("is not a number");
    return *number;
}

int Value::Int() const {
    return base::ToInt(Number());
}

double Value::FontSize() const {
    if (const double* named = base::Find(m_theme->m_fontSizes, m_text)) return *named;
    const std::optional<double> size = base::ParseNumber(m_text);
    if (!size || *size <= 0) Fail("is no type size of the theme");
    return *size;
}

base::Color Value::Color() const {
    if (const base::Color* named = base::Find(m_theme->m_colors, m_text)) return *named;
    const char* end = m_text.data() + m_text.size();
    uint32_t rgb = 0;
    // All six digits must be used up: parsing stops early at a character that is not hexadecimal,
    // and then its end is not the text's end.
    if (m_text.size() != 7 || m_text[0] != '#' || std::from_chars(m_text.data() + 1, end, rgb, 16).ptr != end) {
        Fail("is neither #rrggbb nor a colour of the theme");
    }
    // "#ff8000" gives 0xff8000, and the casts keep the low byte of each shift: 255, 128, 0.
    return {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)};
}

double Value::Length(double whole) const {
    if (m_text.find('%') == std::string_view::npos) return Number();
    const std::vector<Value> terms = Pieces('%');
    if (terms.size() > 2) Fail("is not a length");
    // "50%+10" of a whole of 200 splits into "50" and "+10" and gives 100 + 10 = 110.
    return terms[0].Number() / 100 * whole + (terms.size() == 2 ? terms[1].Number() : 0);
}

base::Point Value::Point(base::Size whole) const {
    const std::vector<Value> halves = Pieces();
    if (halves.size() > 2) Fail("is not \"x y\"");
    // A single piece is both front and back, so "2" means "2 2".
    return {halves.front().Length(whole.width), halves.back().Length(whole.height)};
}

base::Size Value::Size(base::Size whole) const {
    const base::Point corner = Point(whole);
    return {corner.x, corner.y};
}

void Value::Fail(std::string_view problem) const {
    m_element->Fail(fmt::format("{}: \"{}\" {}", m_name, m_text, problem));
}

std::optional<Value> Attributes::Find(std::string_view name) {
    for (size_t i = 0; i < m_read.size(); ++i) {
        const auto& attribute = m_element.m_attributes[i];
        if (attribute.m_name != name) continue;
        // An empty attribute is ticked off as well, but the search goes on past it.
        m_read[i] = true;
        if (!attribute.m_value.empty()) return Value(m_element, m_theme, attribute.m_name, attribute.m_value);
    }
    return std::nullopt;
}

Value Attributes::Require(std::string_view name) {
    const std::optional<Value> value = Find(name);
    if (!value) m_element.Fail(fmt::format("<{}> needs the attribute {}", m_element.m_name, name));
    return *value;
}

std::string Attributes::Text(std::string_view name) {
    const std::optional<Value> value = Find(name);
    return value ? value->Text() : "";
}

bool Attributes::Flag(std::string_view name, bool fallback) {
    const std::optional<Value> value = Find(name);
    return value ? value->Flag() : fallback;
}

double Attributes::Number(std::string_view name, double fallback) {
    const std::optional<Value> value = Find(name);
    return value ? value->Number() : fallback;
}

int Attributes::Int(std::string_view name, int fallback) {
    return base::ToInt(Number(name, fallback));
}

void Attributes::RejectUnread() const {
    for (size_t i = 0; i < m_read.size(); ++i) {
        const auto& attribute = m_element.m_attributes[i];
        if (m_read[i] || attribute.m_value.empty()) continue;
        m_element.Fail(fmt::format("<{}> has no attribute {}", m_element.m_name, attribute.m_name));
    }
}

}  // namespace platform
