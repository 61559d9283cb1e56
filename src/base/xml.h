// XML as a plain tree of rows. Errors name the file and the line.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

struct XmlNode {
    struct Attribute {
        std::string m_name;
        std::string m_value;
    };

    std::string m_name;
    std::vector<Attribute> m_attributes;
    std::vector<XmlNode> m_children;
    std::shared_ptr<const std::string> m_file;
    int m_line = 0;

    // The first child of that name, or null.
    const XmlNode* Child(std::string_view name) const;
    std::vector<std::reference_wrapper<const XmlNode>> Children(std::string_view name) const;

    // Nothing when the attribute is missing or, for the numbers, is not a number.
    const std::string* Find(std::string_view attribute) const;
    std::optional<double> FindNumber(std::string_view attribute) const;
    std::optional<int> FindInt(std::string_view attribute) const;

    std::string Text(std::string_view attribute, std::string_view fallback = "") const;
    double Number(std::string_view attribute, double fallback = 0) const;
    int Int(std::string_view attribute, int fallback = 0) const;

    // These fail when the attribute is missing or malformed.
    const std::string& RequireText(std::string_view attribute) const;
    double RequireNumber(std::string_view attribute) const;
    int RequireInt(std::string_view attribute) const;

    // Raises the script error "file:line: problem".
    [[noreturn]] void Fail(std::string_view problem) const;
};

// Both give the root element, and raise a script error for a missing or malformed file.
XmlNode LoadXml(const std::filesystem::path& path);
XmlNode ParseXml(std::string_view text, const std::string& fileName = "xml");

}  // namespace base
