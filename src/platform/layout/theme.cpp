/*
 * Holds the theme's colours, type sizes and styles, and works out text styles from them. The
 * constructor adds the entries in the order of the file, then resolves the style "label" into the
 * default that ReadText and StyleText build on. Styles are kept as XML and resolved when asked
 * for, so one may inherit from another declared after it. Bitmap fonts are read from files of
 * their own on first use and then kept.
 */
#include "platform/layout/theme.h"

#include "base/lookup.h"
#include "base/script_error.h"
#include "platform/engine.h"
#include "platform/layout/attributes.h"
#include "platform/layout/pack_xml.h"

namespace platform {
namespace {

// The style asked for is at depth 0, so a chain may go 32 levels below it; a style found at depth
// 33 is an error.
constexpr int kMaxStyleDepth = 32;

// An attribute that is absent leaves the inherited value alone. A fill or stroke replaces its
// whole pair, though: one colour in `fill` clears an inherited bottom colour, and a `stroke`
// without a width gets 1 and not the inherited width.
TextStyle Overlay(TextStyle text, Attributes& attributes) {
    if (const auto size = attributes.Find("font")) text.m_size = size->FontSize();
    text.m_bold = attributes.Flag("bold", text.m_bold);
    if (const auto fill = attributes.Find("fill")) {
        const std::vector<Value> colors = fill->Pieces();
        text.m_fill = colors.front().Color();
        text.m_fillBottom = colors.size() > 1 ? std::optional(colors.back().Color()) : std::nullopt;
    }
    if (const auto stroke = attributes.Find("stroke")) {
        const std::vector<Value> pieces = stroke->Pieces();
        text.m_stroke = pieces.front().Color();
        text.m_strokeWidth = pieces.size() > 1 ? pieces.back().Number() : 1;
    }
    return text;
}

}  // namespace

Theme::Theme() {
    const std::optional<base::XmlNode> root = ReadPackXml("ccb/theme.xml");
    if (!root) return;
    for (const base::XmlNode& entry : root->m_children) Add(entry);
    // Has to follow the loop, since "label" may inherit from any style in the file.
    m_defaultText = Inherit({}, "label", 0);
}

void Theme::Add(const base::XmlNode& entry) {
    Attributes attributes(entry, *this);
    const std::string name = attributes.Require("name").Text();
    bool isNew = false;
    if (entry.m_name == "color") {
        isNew = m_colors.emplace(name, attributes.Require("value").Color()).second;
    } else if (entry.m_name == "font") {
        isNew = m_fontSizes.emplace(name, attributes.Require("value").FontSize()).second;
    } else if (entry.m_name == "style") {
        isNew = m_styles.emplace(name, entry).second;
    } else {
        entry.Fail(fmt::format("a theme has no <{}>", entry.m_name));
    }
    // Names must be unique within their kind only, so a colour and a style may share one.
    if (!isNew) entry.Fail(fmt::format("the {} {} is declared twice", entry.m_name, name));
}

TextStyle Theme::ReadText(Attributes& attributes) const {
    return Overlay(m_defaultText, attributes);
}

TextStyle Theme::StyleText(std::string_view style) const {
    // "label" is exempt because a theme need not declare it; Inherit then returns the default
    // unchanged.
    if (style != "label" && !m_styles.contains(style)) base::Raise("the theme has no style {}", style);
    return Inherit(m_defaultText, style, 0);
}

// Applies the parents from left to right and the style's own attributes last, so later ones win:
// if the first parent sets a font of 20 and the second 24, the result is 24 unless the style sets
// its own. An undeclared parent changes nothing. A style that names itself is skipped, and longer
// circles are stopped by the depth limit.
TextStyle Theme::Inherit(TextStyle text, std::string_view style, int depth) const {
    const base::XmlNode* element = base::Find(m_styles, style);
    if (!element) return text;
    if (depth > kMaxStyleDepth) element->Fail("styles contain themselves");
    const std::string parents = element->Text("is") + " " + element->Text("style");
    for (const std::string_view parent : Split(parents)) {
        if (parent != style) text = Inherit(text, parent, depth + 1);
    }
    Attributes attributes(*element, *this);
    return Overlay(text, attributes);
}

const TextStyle& Theme::BitmapFont(const std::string& path) {
    if (const TextStyle* known = base::Find(m_bitmapFonts, path)) return *known;
    const std::optional<base::XmlNode> root = ReadPackXml(path);
    if (!root) base::Raise("{}: there is no such font", path);
    Attributes attributes(*root, *this);
    // Starts from an empty style and not from the default, so nothing of "label" gets into a
    // bitmap font.
    const TextStyle text = Overlay({}, attributes);
    attributes.RejectUnread();
    // Stored after the checks, so a faulty file is not kept. The returned reference stays good as
    // fonts are added, because a map does not move its elements.
    return m_bitmapFonts[path] = text;
}

base::Color ThemeColor(std::string_view name) {
    const base::Color* color = base::Find(Engine::Current().Service<Theme>().m_colors, name);
    if (!color) base::Raise("the theme has no colour {}", name);
    return *color;
}

TextStyle ThemeText(std::string_view style) {
    return Engine::Current().Service<Theme>().StyleText(style);
}

TextStyle BitmapFont(const std::string& path) {
    return Engine::Current().Service<Theme>().BitmapFont(path);
}

}  // namespace platform
