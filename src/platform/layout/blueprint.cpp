/*
 * Expands a layout file into a tree of blueprints. Resolve drives the work on each element: it
 * mixes in styles, goes into an include, and follows the element's name through styles until no
 * style bears it. Everything borrowed comes in through Inherit, which fills gaps and never
 * overrides, so whatever is applied first wins. Scopes are mostly passed by value, so parameters
 * and depth fall back by themselves when a call returns. Blueprints keeps the finished trees by
 * path.
 */
#include "platform/layout/blueprint.h"

#include <algorithm>

#include "base/lookup.h"
#include "base/script_error.h"
#include "platform/engine.h"
#include "platform/layout/attributes.h"
#include "platform/layout/pack_xml.h"
#include "platform/layout/theme.h"

namespace platform {
namespace {

using base::XmlNode;

// Ends circular styles and includes with an error instead of a stack overflow. Plain nesting of
// elements counts towards it too.
constexpr int kMaxDepth = 64;
constexpr int kMaxRepeats = 1000;

// What an element can refer to where it stands.
struct Scope {
    // Where styles are looked up first. It is not owned: the caller keeps the parsed file alive
    // while the scope is in use.
    const XmlNode* m_file = nullptr;
    std::map<std::string, std::string, std::less<>> m_values;
    int m_depth = 0;
};

// Removing the attribute matters as much as reading it: what stays would block an inherited one of
// the same name in Inherit.
std::optional<std::string> Take(XmlNode& element, std::string_view name) {
    const auto found = std::ranges::find(element.m_attributes, name, &XmlNode::Attribute::m_name);
    if (found == element.m_attributes.end()) return std::nullopt;
    std::string value = std::move(found->m_value);
    element.m_attributes.erase(found);
    return value;
}

std::string Substitute(std::string text, const Scope& scope, const XmlNode& element) {
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        const std::string name = text.substr(open + 1, close - open - 1);
        const std::string* value = base::Find(scope.m_values, name);
        if (!value) element.Fail(fmt::format("there is no parameter {{{}}}", name));
        text.replace(open, close - open + 1, *value);
        // Goes on behind the inserted value, so braces inside it are not expanded again. With i =
        // 3, "cell_{i}.png" becomes "cell_3.png". An opening brace without a closing one is left
        // as it is.
        open += value->size();
    }
    return text;
}

XmlNode WithoutChildren(const XmlNode& element, const Scope& scope) {
    XmlNode copy{.m_name = element.m_name, .m_file = element.m_file, .m_line = element.m_line};
    for (const auto& [name, value] : element.m_attributes) {
        // The children are left out because they are expanded on their own, and for a repeat once
        // per turn with other values.
        copy.m_attributes.push_back({name, Substitute(value, scope, element)});
    }
    return copy;
}

const XmlNode* FindStyleBelow(const XmlNode& parent, std::string_view name) {
    // Searches depth first, so a style may stand at any level below the root, and the first of its
    // name in the document wins.
    for (const XmlNode& child : parent.m_children) {
        if (child.m_name == "style" && child.RequireText("name") == name) return &child;
        if (const XmlNode* style = FindStyleBelow(child, name)) return style;
    }
    return nullptr;
}

class Expander {
public:
    Blueprint ExpandFile(const std::string& path) {
        const std::optional<XmlNode> root = ReadPackXml(path);
        if (!root) base::Raise("{}: there is no such layout", path);
        Blueprint blueprint{{.m_name = root->m_name, .m_file = root->m_file, .m_line = root->m_line}};
        const Scope scope{&*root};
        // The new element has no attributes yet, so each parameter of the file takes its default.
        Inherit(blueprint, *root, scope);
        Resolve(blueprint, scope);
        return blueprint;
    }

private:
    std::vector<Blueprint> ExpandChildren(const XmlNode& parent, Scope scope) {
        if (++scope.m_depth > kMaxDepth) parent.Fail("styles or includes contain themselves");
        std::vector<Blueprint> expanded;
        for (const XmlNode& child : parent.m_children) {
            if (child.m_name == "param" || child.m_name == "style") continue;
            XmlNode element = WithoutChildren(child, scope);
            const std::optional<std::string> condition = Take(element, "if");
            // Parameters are already filled in here, so one can switch an element off. Without an
            // "if" the element stays; with one, any text but "" and "false" keeps it, even "0".
            if (condition == "" || condition == "false") continue;
            if (child.m_name == "repeat") {
                Repeat(element, child, scope, expanded);
            } else {
                // The element's own children are expanded first, in the scope where they were
                // written; those of its styles are added by Resolve.
                Resolve(expanded.emplace_back(Blueprint{std::move(element), ExpandChildren(child, scope)}), scope);
            }
        }
        return expanded;
    }

    void Repeat(const XmlNode& element, const XmlNode& body, Scope scope, std::vector<Blueprint>& expanded) {
        Attributes attributes(element, m_theme);
        const std::optional<Value> each = attributes.Find("each");
        const std::vector<Value> items = each ? each->Pieces() : std::vector<Value>();
        // With "each" nobody asks for "count", so giving both fails in RejectUnread below.
        const int count = each ? static_cast<int>(items.size()) : attributes.Require("count").Int();
        // Held in 64 bits so that adding the index cannot overflow.
        const int64_t from = attributes.Int("from", 1);
        const int columns = attributes.Int("columns");
        const std::string variable = attributes.Text("var");
        const std::optional<Value> stepValue = attributes.Find("step");
        const base::Point step = stepValue ? stepValue->Point() : base::Point();
        // Reading the step against a size of 0 and of 1 separates its fixed part from its share:
        // "50%+10" gives 10 and 10.5, so the share is 0.5. The parent's size is not known until
        // the layout is built.
        const base::Point share = stepValue ? stepValue->Point({1, 1}) - step : base::Point();
        attributes.RejectUnread();
        if (count > kMaxRepeats) element.Fail("too many repeats");

        for (int i = 0; i < count; ++i) {
            scope.m_values[variable.empty() ? "i" : variable] = std::to_string(from + i);
            if (each) scope.m_values["item"] = items[i].Text();
            // With 3 columns, index 4 lands at 1 across and 1 down. Without columns both follow
            // the index, so a step with both parts runs diagonally.
            const int across = columns > 0 ? i % columns : i;
            const int down = columns > 0 ? i / columns : i;
            for (Blueprint& copy : ExpandChildren(body, scope)) {
                // Added, not assigned, because a repeat inside this one may have moved the copy
                // already.
                copy.m_shift = copy.m_shift + base::Point{step.x * across, step.y * down};
                copy.m_shiftShare = copy.m_shiftShare + base::Point{share.x * across, share.y * down};
                expanded.push_back(std::move(copy));
            }
        }
    }

    // Follows styles and includes until the element is a built-in one.
    void Resolve(Blueprint& blueprint, Scope scope) {
        XmlNode& element = blueprint.m_element;
        if (++scope.m_depth > kMaxDepth) element.Fail("styles or includes contain themselves");
        // Comes before the include so that the styles named on it are looked up in the file that
        // wrote them.
        MixIn(blueprint, scope);
        if (element.m_name == "include") return Include(blueprint, scope);

        const XmlNode* style = FindStyle(element.m_name, scope);
        if (!style) return;
        Inherit(blueprint, *style, scope);
        const std::string kind = style->Text("is", element.m_name);
        // A style without "is", or with its own name there, only adds to the element of that name.
        // Resolving again would find the same style until the depth runs out, so just the mixins
        // it brought are still applied.
        if (std::exchange(element.m_name, kind) == kind) return MixIn(blueprint, scope);
        Resolve(blueprint, scope);
    }

    void Include(Blueprint& blueprint, const Scope& outer) {
        XmlNode& element = blueprint.m_element;
        const std::string path = element.RequireText("file");
        // If the included root is an include itself, its "file" has to come in through Inherit,
        // which this one would prevent.
        Take(element, "file");
        const std::optional<XmlNode> root = ReadPackXml(path);
        if (!root) element.Fail(fmt::format("there is no layout {}", path));
        // The included file sees none of the outer values, but the depth carries on, so files that
        // include each other are caught.
        const Scope scope{.m_file = &*root, .m_depth = outer.m_depth};
        element.m_name = root->m_name;
        Inherit(blueprint, *root, scope);
        Resolve(blueprint, scope);
    }

    void MixIn(Blueprint& blueprint, Scope scope) {
        if (++scope.m_depth > kMaxDepth) blueprint.m_element.Fail("styles or includes contain themselves");
        const std::string names = Take(blueprint.m_element, "style").value_or("");
        std::vector<std::string_view> pending = Split(names);
        // Goes from the last name to the first: in "a b", what b sets is there before a is tried,
        // so b wins.
        for (; !pending.empty(); pending.pop_back()) {
            const XmlNode* style = FindStyle(pending.back(), scope);
            if (!style) blueprint.m_element.Fail(fmt::format("there is no style {}", pending.back()));
            Inherit(blueprint, *style, scope);
            const std::string parent = style->Text("is");
            if (parent != pending.back() && FindStyle(parent, scope)) {
                const std::string mixins = Take(blueprint.m_element, "style").value_or("");
                // The parent is put in front of the style's own mixins and is therefore applied
                // after them, as the weakest. A parent that is no style is passed over, since
                // mixing in does not change the element's kind.
                blueprint.m_element.m_attributes.push_back({"style", fmt::format("{} {}", parent, mixins)});
            }
            MixIn(blueprint, scope);
        }
    }

    // Gives the element what a style or a file's root has and it lacks.
    void Inherit(Blueprint& blueprint, const XmlNode& source, Scope scope) {
        XmlNode& element = blueprint.m_element;
        // A style or file sees its own parameters and not those of whoever uses it.
        scope.m_values.clear();
        for (const XmlNode& parameter : source.Children("param")) {
            const std::string& name = parameter.RequireText("name");
            // The argument is taken off the element, or it would be left over as an attribute of
            // the built-in one.
            scope.m_values[name] = Take(element, name).value_or(parameter.Text("value"));
        }
        for (const auto& [name, value] : source.m_attributes) {
            const bool describesStyle = source.m_name == "style" && (name == "name" || name == "is");
            if (describesStyle || element.Find(name)) continue;
            element.m_attributes.push_back({name, Substitute(value, scope, source)});
        }
        // Inherited children go in front of those already there, so the source applied last has
        // its children first.
        std::vector<Blueprint> children = ExpandChildren(source, scope);
        blueprint.m_children.insert(blueprint.m_children.begin(), std::move_iterator(children.begin()),
                                    std::move_iterator(children.end()));
    }

    const XmlNode* FindStyle(std::string_view name, const Scope& scope) const {
        // A style in the file hides the theme's style of the same name.
        const XmlNode* local = FindStyleBelow(*scope.m_file, name);
        return local ? local : base::Find(m_theme.m_styles, name);
    }

    const Theme& m_theme = Engine::Current().Service<Theme>();
};

}  // namespace

const Blueprint& Blueprints::Get(const std::string& path) {
    if (const Blueprint* known = base::Find(m_blueprints, path)) return *known;
    // An expansion that fails stores nothing, so the next call tries again. References stay valid
    // as the map grows.
    return m_blueprints.emplace(path, Expander().ExpandFile(path)).first->second;
}

}  // namespace platform
