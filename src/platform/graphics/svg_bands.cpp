#include "platform/graphics/svg_bands.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <string_view>

namespace platform {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The upright box around what a shape covers; empty at first.
struct Box {
    double left = kInfinity;
    double top = kInfinity;
    double right = -kInfinity;
    double bottom = -kInfinity;

    void Add(double x, double y) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
    }
    void Add(const Box& other) {
        if (other.IsEmpty()) return;
        Add(other.left, other.top);
        Add(other.right, other.bottom);
    }
    bool IsEmpty() const { return left > right; }
    Box Widened(double by) const { return IsEmpty() ? *this : Box{left - by, top - by, right + by, bottom + by}; }
    Box Through(const Transform& transform) const {
        Box box;
        if (IsEmpty()) return box;
        for (const Point corner : {Point{left, top}, Point{right, top}, Point{left, bottom}, Point{right, bottom}}) {
            const Point moved = transform.Apply(corner);
            box.Add(moved.x, moved.y);
        }
        return box;
    }
};

// The letters of the C locale, which SVG's are, without the cost of asking the locale.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'z';
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c;
}

// Reads numbers as SVG writes them, with or without separators: "1.5-2" and ".5.5" are two each.
class Numbers {
public:
    explicit Numbers(std::string_view text) : m_at(text.data()), m_end(text.data() + text.size()) {}

    std::optional<double> Next() {
        SkipSeparators();
        if (const auto decimal = Decimal()) return decimal;
        double number = 0;
        const auto [stop, error] = std::from_chars(m_at, m_end, number);
        if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
        m_at = stop;
        return number;
    }
    // An arc's flag, which may stand right against what follows it: "01" is two flags.
    std::optional<bool> Flag() {
        SkipSeparators();
        if (m_at == m_end || (*m_at != '0' && *m_at != '1')) return std::nullopt;
        return *m_at++ == '1';
    }
    // A letter that stands next, or 0.
    char Letter() {
        SkipSeparators();
        return m_at < m_end && IsLetter(*m_at) ? *m_at++ : 0;
    }
    bool AtEnd() {
        SkipSeparators();
        return m_at == m_end;
    }

private:
    void SkipSeparators() {
        while (m_at < m_end && (IsSpace(*m_at) || *m_at == ',')) ++m_at;
    }

    // A plain decimal of up to 15 digits, which drawings are written in: its digits and the power of ten that divides
    // them are both exact, so one division rounds it as the general reader would, in a fraction of the time. Absent
    // for anything else, which is left to the general reader.
    std::optional<double> Decimal() {
        constexpr int kMostDigits = 15;
        constexpr double kPowers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const char* at = m_at;
        const bool negative = at < m_end && *at == '-';
        if (negative) ++at;
        uint64_t digits = 0;
        int count = 0;
        int fraction = 0;
        for (; at < m_end && IsDigit(*at); ++at, ++count) digits = digits * 10 + static_cast<uint64_t>(*at - '0');
        if (at < m_end && *at == '.') {
            for (++at; at < m_end && IsDigit(*at); ++at, ++count, ++fraction)
                digits = digits * 10 + static_cast<uint64_t>(*at - '0');
        }
        if (count == 0 || count > kMostDigits || (at < m_end && (*at == 'e' || *at == 'E'))) return std::nullopt;
        m_at = at;
        const double value = static_cast<double>(digits) / kPowers[fraction];
        return negative ? -value : value;
    }

    const char* m_at;
    const char* m_end;
};

// Adds an arc from (x, y), and moves there to its end. Every point of it lies on an ellipse through (x, y), so within
// the ellipse's width of it; radii too small to reach the end grow until the arc is half an ellipse across the two.
bool AddArc(Numbers& numbers, bool relative, double& x, double& y, Box& box) {
    const auto rx = numbers.Next();
    const auto ry = numbers.Next();
    const auto turn = numbers.Next();
    const auto large = rx && ry && turn ? numbers.Flag() : std::nullopt;
    const auto sweep = large ? numbers.Flag() : std::nullopt;
    const auto endX = sweep ? numbers.Next() : std::nullopt;
    const auto endY = endX ? numbers.Next() : std::nullopt;
    if (!endY) return false;
    const double toX = relative ? x + *endX : *endX;
    const double toY = relative ? y + *endY : *endY;
    const double reach = std::max(2 * std::max(std::abs(*rx), std::abs(*ry)), std::hypot(toX - x, toY - y));
    box.Add(x - reach, y - reach);
    box.Add(x + reach, y + reach);
    x = toX, y = toY;
    return true;
}

// The box of an outline, through its control points, which hold the curves. Absent for what is not read here.
std::optional<Box> OutlineBox(std::string_view outline) {
    Numbers numbers(outline);
    Box box;
    double x = 0, y = 0, startX = 0, startY = 0;
    char command = 0;
    while (!numbers.AtEnd()) {
        const char letter = numbers.Letter();
        if (letter) command = letter;
        const char upper = Upper(command);
        if (upper == 'Z') {
            if (!letter) return std::nullopt;  // numbers after a close
            x = startX, y = startY;
            continue;
        }
        const bool relative = command != upper;
        if (upper == 'A') {
            if (!AddArc(numbers, relative, x, y, box)) return std::nullopt;
            continue;
        }
        const int count = upper == 'H' || upper == 'V'                   ? 1
                          : upper == 'M' || upper == 'L' || upper == 'T' ? 2
                          : upper == 'S' || upper == 'Q'                 ? 4
                          : upper == 'C'                                 ? 6
                                                                         : 0;
        if (count == 0) return std::nullopt;  // no command at all
        double values[6];
        for (int i = 0; i < count; ++i) {
            const auto value = numbers.Next();
            if (!value) return std::nullopt;
            values[i] = *value;
        }
        if (upper == 'H') {
            x = relative ? x + values[0] : values[0];
        } else if (upper == 'V') {
            y = relative ? y + values[0] : values[0];
        } else {
            for (int i = 0; i + 1 < count; i += 2)
                box.Add(relative ? x + values[i] : values[i], relative ? y + values[i + 1] : values[i + 1]);
            x = relative ? x + values[count - 2] : values[count - 2];
            y = relative ? y + values[count - 1] : values[count - 1];
        }
        box.Add(x, y);
        if (upper == 'M') {
            startX = x, startY = y;
            command = relative ? 'l' : 'L';  // what follows a move draws lines
        }
    }
    return box;
}

std::optional<double> NumberOf(const pugi::xml_node& element, const char* name, double fallback = 0) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return fallback;
    std::string_view text = attribute.value();
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.ends_with("px")) text.remove_suffix(2);
    Numbers numbers(text);
    const auto number = numbers.Next();
    return number && numbers.AtEnd() ? number : std::nullopt;
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The steps of a transform list, as one transform; absent for a step that is not read here.
std::optional<Transform> TransformOf(const pugi::xml_node& element) {
    std::string_view list = element.attribute("transform").value();
    Transform total;
    while (!Trimmed(list).empty()) {
        const size_t open = list.find('(');
        const size_t close = list.find(')', open);
        if (close == std::string_view::npos) return std::nullopt;
        const std::string_view name = Trimmed(list.substr(0, open));
        std::vector<double> values;
        Numbers numbers(list.substr(open + 1, close - open - 1));
        while (!numbers.AtEnd()) {
            const auto value = numbers.Next();
            if (!value) return std::nullopt;
            values.push_back(*value);
        }
        list = list.substr(close + 1);
        while (!list.empty() && (list.front() == ',' || IsSpace(list.front()))) list.remove_prefix(1);

        const auto value = [&](size_t i, double fallback) { return i < values.size() ? values[i] : fallback; };
        if (values.empty()) return std::nullopt;
        if (name == "translate") {
            total = total * Transform::Translation(values[0], value(1, 0));
        } else if (name == "scale") {
            total = total * Transform::Scaling(values[0], value(1, values[0]));
        } else if (name == "rotate") {
            const double radians = values[0] * std::numbers::pi / 180;
            const double cos = std::cos(radians);
            const double sin = std::sin(radians);
            total = total * Transform::Translation(value(1, 0), value(2, 0)) * Transform{cos, sin, -sin, cos, 0, 0} *
                    Transform::Translation(-value(1, 0), -value(2, 0));
        } else if (name == "matrix" && values.size() == 6) {
            total = total * Transform{values[0], values[1], values[2], values[3], values[4], values[5]};
        } else {
            return std::nullopt;
        }
    }
    return total;
}

// The stroke that an element draws with, its own or its parent's.
struct Pen {
    bool stroked = false;
    double width = 1;
};

// Absent for styles and mitre limits, which are not read here.
std::optional<Pen> PenOf(const pugi::xml_node& element, Pen pen) {
    for (const char* unread : {"style", "class", "stroke-miterlimit"}) {
        if (element.attribute(unread)) return std::nullopt;
    }
    if (const pugi::xml_attribute stroke = element.attribute("stroke"))
        pen.stroked = std::strcmp(stroke.value(), "none") != 0;
    if (element.attribute("stroke-width")) {
        const auto width = NumberOf(element, "stroke-width");
        if (!width) return std::nullopt;
        pen.width = *width;
    }
    return pen;
}

// What an element covers in its parent's units; absent when it cannot be told.
std::optional<Box> CoverOf(const pugi::xml_node& element, Pen inherited) {
    const auto pen = PenOf(element, inherited);
    const auto transform = TransformOf(element);
    if (!pen || !transform) return std::nullopt;
    // Mitred corners reach twice the width beyond the outline.
    const double reach = pen->stroked ? 2 * std::abs(pen->width) : 0;

    const std::string_view name = element.name();
    Box box;
    if (name == "g" || name == "a") {
        for (const pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            const auto cover = CoverOf(child, *pen);
            if (!cover) return std::nullopt;
            box.Add(*cover);
        }
        return box.Through(*transform);
    }
    if (name == "path") {
        const auto outline = OutlineBox(element.attribute("d").value());
        if (!outline) return std::nullopt;
        box = *outline;
    } else if (name == "rect" || name == "line") {
        const bool isRect = name == "rect";
        const auto x = NumberOf(element, isRect ? "x" : "x1");
        const auto y = NumberOf(element, isRect ? "y" : "y1");
        const auto across = NumberOf(element, isRect ? "width" : "x2");
        const auto down = NumberOf(element, isRect ? "height" : "y2");
        if (!x || !y || !across || !down) return std::nullopt;
        box.Add(*x, *y);
        box.Add(isRect ? *x + *across : *across, isRect ? *y + *down : *down);
    } else if (name == "circle" || name == "ellipse") {
        const bool isCircle = name == "circle";
        const auto x = NumberOf(element, "cx");
        const auto y = NumberOf(element, "cy");
        const auto across = NumberOf(element, isCircle ? "r" : "rx");
        const auto down = NumberOf(element, isCircle ? "r" : "ry");
        if (!x || !y || !across || !down) return std::nullopt;
        box.Add(*x - *across, *y - *down);
        box.Add(*x + *across, *y + *down);
    } else {
        return std::nullopt;
    }
    return box.Widened(reach).Through(*transform);
}

// Where each element under `parent`, whose text ends at `end`, begins and ends; nothing when one cannot be found.
std::optional<std::vector<std::pair<size_t, size_t>>> ChildSpans(const pugi::xml_node& parent, size_t end) {
    std::vector<pugi::xml_node> elements;
    for (const pugi::xml_node child : parent.children()) {
        if (child.type() == pugi::node_element) elements.push_back(child);
    }
    std::vector<std::pair<size_t, size_t>> spans;
    for (size_t i = 0; i < elements.size(); ++i) {
        const ptrdiff_t at = elements[i].offset_debug();
        const ptrdiff_t next =
            i + 1 < elements.size() ? elements[i + 1].offset_debug() - 1 : static_cast<ptrdiff_t>(end);
        if (at <= 0 || next < at) return std::nullopt;
        spans.emplace_back(static_cast<size_t>(at) - 1, static_cast<size_t>(next));
    }
    return spans;
}

// Where the element that begins at `begin` and whose text runs to `stop` closes as a `name`, if it does.
std::optional<size_t> Closing(const std::string& text, size_t begin, size_t stop, std::string_view name) {
    const size_t closing = text.rfind("</", stop - 1);
    if (closing == std::string::npos || closing <= begin || text.compare(closing + 2, name.size(), name) != 0)
        return std::nullopt;
    const size_t after = closing + 2 + name.size();
    if (after >= text.size() || (text[after] != '>' && !IsSpace(text[after]))) return std::nullopt;
    return closing;
}

// Adds the elements under `parent`, whose text ends at `end`, as parts. A group may be looked into, `depth` deep,
// since a whole picture is often one group. False when an element's text cannot be found.
bool AddParts(const std::string& text, const pugi::xml_node& parent, size_t end, const Transform& transform, Pen pen,
              int depth, std::vector<SvgBands::Part>& parts, std::vector<SvgBands::Definition>* definitions,
              std::vector<std::pair<std::string, size_t>>& ids) {
    const auto spans = ChildSpans(parent, end);
    if (!spans) return false;
    size_t index = 0;
    for (pugi::xml_node element = parent.first_child(); element; element = element.next_sibling()) {
        if (element.type() != pugi::node_element) continue;
        const auto [begin, stop] = (*spans)[index++];
        // The root's definitions are kept one by one, each where a shape refers to it.
        if (definitions && std::strcmp(element.name(), "defs") == 0) {
            const auto closing = Closing(text, begin, stop, "defs");
            const auto children = closing ? ChildSpans(element, *closing) : std::nullopt;
            if (children) {
                size_t child = 0;
                for (pugi::xml_node held = element.first_child(); held; held = held.next_sibling()) {
                    if (held.type() != pugi::node_element) continue;
                    const auto [from, to] = (*children)[child++];
                    if (const char* id = held.attribute("id").value(); *id) {
                        ids.emplace_back(id, definitions->size());
                        definitions->push_back({from, to, {}});
                    }
                }
                continue;
            }
        }
        if (depth > 0 && std::strcmp(element.name(), "g") == 0) {
            const auto groupPen = PenOf(element, pen);
            const auto groupTransform = TransformOf(element);
            const auto closing = Closing(text, begin, stop, "g");
            const size_t count = parts.size();
            if (groupPen && groupTransform && closing &&
                AddParts(text, element, *closing, transform * *groupTransform, *groupPen, depth - 1, parts, nullptr,
                         ids))
                continue;
            parts.erase(parts.begin() + static_cast<ptrdiff_t>(count), parts.end());
        }
        const auto cover = CoverOf(element, pen);
        const Box box = cover ? cover->Through(transform) : Box{-kInfinity, -kInfinity, kInfinity, kInfinity};
        parts.push_back({begin, stop, box.left, box.top, box.right, box.bottom, {}});
    }
    return true;
}

// The places where the text refers to an element by its id, in `url(#id)` or `href="#id"`, and the id.
std::vector<std::pair<size_t, std::string_view>> References(std::string_view text) {
    std::vector<std::pair<size_t, std::string_view>> found;
    for (size_t at = text.find('#'); at != std::string_view::npos; at = text.find('#', at + 1)) {
        char closing = 0;
        size_t open = at;
        while (open > 0 && IsSpace(text[open - 1])) --open;
        if (open >= 4 && text.substr(open - 4, 4) == "url(") closing = ')';
        if (at >= 6 && (text.substr(at - 6, 6) == "href=\"" || text.substr(at - 6, 6) == "href='"))
            closing = text[at - 1];
        if (!closing) continue;
        const size_t stop = text.find(closing, at + 1);
        if (stop == std::string_view::npos) break;
        found.emplace_back(at, Trimmed(text.substr(at + 1, stop - at - 1)));
    }
    return found;
}

}  // namespace

SvgBands::SvgBands(std::string text, Size size)
    : m_text(std::move(text)), m_size(size), m_box{0, 0, size.width, size.height} {
    pugi::xml_document document;
    if (!document.load_buffer(m_text.data(), m_text.size(), pugi::parse_minimal)) return;
    const pugi::xml_node root = document.document_element();
    const ptrdiff_t rootAt = root.offset_debug();
    if (std::strcmp(root.name(), "svg") != 0 || rootAt <= 0) return;

    Numbers viewBox(root.attribute("viewBox").value());
    std::vector<double> box;
    while (const auto number = viewBox.Next()) box.push_back(*number);
    if (box.size() == 4) m_box = {box[0], box[1], box[2], box[3]};

    const size_t rootEnd = m_text.find('>', static_cast<size_t>(rootAt));
    if (rootEnd == std::string::npos) return;
    m_closedRoot = m_text[rootEnd - 1] == '/';
    m_bodyBegin = rootEnd + 1;
    const size_t closing = m_closedRoot ? m_bodyBegin : m_text.rfind("</");
    if (closing == std::string::npos || closing < m_bodyBegin) return;

    std::vector<std::pair<std::string, size_t>> ids;
    m_readable = AddParts(m_text, root, closing, Transform{}, Pen{}, 1, m_parts, &m_definitions, ids);
    if (m_readable) FindUses(ids);
}

// Each reference belongs to the part or the definition whose text holds it, or else to what every piece holds.
void SvgBands::FindUses(const std::vector<std::pair<std::string, size_t>>& named) {
    m_alwaysUsed.assign(m_definitions.size(), false);
    std::map<std::string_view, size_t, std::less<>> ids;
    for (const auto& [id, index] : named) ids.try_emplace(id, index);
    const auto holder = [](auto& spans, size_t at) -> decltype(&spans.front()) {
        const auto after = std::ranges::upper_bound(spans, at, {}, [](const auto& span) { return span.begin; });
        if (after == spans.begin() || at >= std::prev(after)->end) return nullptr;
        return &*std::prev(after);
    };
    for (const auto& [at, id] : References(m_text)) {
        const auto found = ids.find(id);
        if (found == ids.end()) continue;
        if (Part* part = holder(m_parts, at)) {
            part->uses.push_back(found->second);
        } else if (Definition* definition = holder(m_definitions, at)) {
            definition->uses.push_back(found->second);
        } else {
            m_alwaysUsed[found->second] = true;
        }
    }
}

std::string SvgBands::Band(double top, double bottom, double slack) const {
    return Piece({0, top, m_size.width, bottom - top}, slack);
}

std::string SvgBands::Piece(const Rect& area, double slack) const {
    const double unitsPerColumn = m_box.width / m_size.width;
    const double unitsPerRow = m_box.height / m_size.height;
    std::string piece =
        fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}">)",
                    area.width, area.height, m_box.x + area.x * unitsPerColumn, m_box.y + area.y * unitsPerRow,
                    area.width * unitsPerColumn, area.height * unitsPerRow);
    if (m_closedRoot) return piece + "</svg>";
    piece.reserve(m_text.size());
    size_t copied = m_bodyBegin;
    const double left = m_box.x + (area.x - slack) * unitsPerColumn;
    const double right = m_box.x + (area.Right() + slack) * unitsPerColumn;
    const double top = m_box.y + (area.y - slack) * unitsPerRow;
    const double bottom = m_box.y + (area.Top() + slack) * unitsPerRow;
    // What is left out: the parts beyond the area, and the definitions that nothing kept refers to.
    std::vector<std::pair<size_t, size_t>> omitted;
    std::vector<size_t> wanted;
    for (const Part& part : m_parts) {
        if (part.bottom >= top && part.top <= bottom && part.right >= left && part.left <= right) {
            wanted.insert(wanted.end(), part.uses.begin(), part.uses.end());
        } else {
            omitted.emplace_back(part.begin, part.end);
        }
    }
    for (size_t index = 0; index < m_alwaysUsed.size(); ++index) {
        if (m_alwaysUsed[index]) wanted.push_back(index);
    }
    // A definition may refer to others, as a gradient to the one whose stops it takes.
    std::vector<bool> used(m_definitions.size(), false);
    while (!wanted.empty()) {
        const size_t index = wanted.back();
        wanted.pop_back();
        if (used[index]) continue;
        used[index] = true;
        wanted.insert(wanted.end(), m_definitions[index].uses.begin(), m_definitions[index].uses.end());
    }
    for (size_t index = 0; index < m_definitions.size(); ++index) {
        if (!used[index]) omitted.emplace_back(m_definitions[index].begin, m_definitions[index].end);
    }
    std::ranges::sort(omitted);
    // The text between what is left out is copied as it stands.
    for (const auto& [begin, end] : omitted) {
        piece.append(m_text, copied, begin - copied);
        copied = end;
    }
    piece.append(m_text, copied, std::string::npos);
    return piece;
}

}  // namespace platform
