/*
 * Parses XML with pugixml and copies the elements into a tree of XmlNode that knows its file and
 * lines. LoadXml reads a file and passes its text to ParseXml, which has TreeCopier build the
 * tree. The queries on a node then come in two kinds: the lenient ones give null, nothing or a
 * fallback, while the Require ones end in Fail, which raises a script error naming the place in
 * the file.
 */
#include "base/xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "base/file.h"
#include "base/number.h"
#include "base/script_error.h"

namespace base {
namespace {

// Bounds the recursion of Copy, so that deep nesting ends in an error and not in a stack overflow.
// The root has depth 0.
constexpr int MAX_DEPTH = 200;

// Copies a parsed document, counting lines as it moves through the text.
class TreeCopier {
public:
    TreeCopier(std::string_view text, const std::string& fileName)
        : m_text(text), m_file(std::make_shared<const std::string>(fileName)) {}

    int LineAt(ptrdiff_t offset) {
        const size_t end = std::clamp(static_cast<size_t>(offset), m_offset, m_text.size());
        m_line += static_cast<int>(std::count(m_text.begin() + m_offset, m_text.begin() + end, '\n'));
        m_offset = end;
        return m_line;
    }

    XmlNode Copy(pugi::xml_node element, int depth = 0) {
        // The line is taken before the children are copied, which keeps the offsets in document
        // order for LineAt.
        XmlNode node{.m_name = element.name(), .m_file = m_file, .m_line = LineAt(element.offset_debug())};
        if (depth > MAX_DEPTH) node.Fail("elements are nested too deeply");
        for (const pugi::xml_attribute attribute : element.attributes()) {
            node.m_attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : element.children()) {
            // Text between the tags is dropped; attributes are what carries data.
            if (child.type() == pugi::node_element) node.m_children.push_back(Copy(child, depth + 1));
        }
        return node;
    }

private:
    std::string_view m_text;
    // Shared by all nodes of the tree, so the name is stored once.
    std::shared_ptr<const std::string> m_file;
    size_t m_offset = 0;
    int m_line = 1;
};

}  // namespace

// The first match in document order. The pointer leads into m_children and lasts only as long as
// that vector is unchanged; the references from Children do too.
const XmlNode* XmlNode::Child(std::string_view name) const {
    const auto found = std::ranges::find(m_children, name, &XmlNode::m_name);
    return found == m_children.end() ? nullptr : &*found;
}

std::vector<std::reference_wrapper<const XmlNode>> XmlNode::Children(std::string_view name) const {
    std::vector<std::reference_wrapper<const XmlNode>> named;
    for (const XmlNode& child : m_children) {
        if (child.m_name == name) named.emplace_back(child);
    }
    return named;
}

const std::string* XmlNode::Find(std::string_view attribute) const {
    for (const Attribute& candidate : m_attributes) {
        if (candidate.m_name == attribute) return &candidate.m_value;
    }
    return nullptr;
}

std::optional<double> XmlNode::FindNumber(std::string_view attribute) const {
    const std::string* text = Find(attribute);
    // A missing attribute and one that is not a number look the same here, so Number and Int give
    // their fallback for both.
    return text ? ParseNumber(*text) : std::nullopt;
}

std::optional<int> XmlNode::FindInt(std::string_view attribute) const {
    const std::optional<double> number = FindNumber(attribute);
    // Goes through a double, so "2.9" gives 2 and "1e12" gives the largest int.
    return number ? std::optional(ToInt(*number)) : std::nullopt;
}

std::string XmlNode::Text(std::string_view attribute, std::string_view fallback) const {
    const std::string* text = Find(attribute);
    return text ? *text : std::string(fallback);
}

double XmlNode::Number(std::string_view attribute, double fallback) const {
    return FindNumber(attribute).value_or(fallback);
}

int XmlNode::Int(std::string_view attribute, int fallback) const {
    return FindInt(attribute).value_or(fallback);
}

const std::string& XmlNode::RequireText(std::string_view attribute) const {
    const std::string* text = Find(attribute);
    if (!text) Fail(fmt::format("<{}> needs the attribute {}", m_name, attribute));
    return *text;
}

double XmlNode::RequireNumber(std::string_view attribute) const {
    // Raises separate errors for an absent attribute and for a malformed one.
    const std::string& text = RequireText(attribute);
    const std::optional<double> number = ParseNumber(text);
    if (!number) Fail(fmt::format("{}=\"{}\" is not a number", attribute, text));
    return *number;
}

int XmlNode::RequireInt(std::string_view attribute) const {
    return ToInt(RequireNumber(attribute));
}

void XmlNode::Fail(std::string_view problem) const {
    // The problem is passed as an argument, not as the format, so braces in it are harmless.
    Raise("{}:{}: {}", m_file ? *m_file : "xml", m_line, problem);
}

XmlNode LoadXml(const std::filesystem::path& path) {
    const std::optional<std::string> text = ReadFile(path);
    if (!text) Raise("{}: cannot be read", path.string());
    return ParseXml(*text, path.string());
}

XmlNode ParseXml(std::string_view text, const std::string& fileName) {
    pugi::xml_document document;
    TreeCopier copier(text, fileName);
    // Naming the encoding keeps pugixml from guessing another one and converting the text, which
    // would make its offsets disagree with the bytes that the copier counts.
    const auto parsed = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    // The copier has counted nothing yet, so it can find the line of a parse error from the top.
    if (!parsed) Raise("{}:{}: {}", fileName, copier.LineAt(parsed.offset), parsed.description());
    return copier.Copy(document.document_element());
}

}  // namespace base
