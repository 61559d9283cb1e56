// Reads the attributes of one layout element as typed values, and notices those that nobody asked for.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/xml.h"

namespace platform {

class Theme;

std::vector<std::string_view> Split(std::string_view text, char separator = ' ');

// One attribute's text, or a piece of it. Each conversion fails with the file, the line and the attribute.
class Value {
public:
    Value(const base::XmlNode& element, const Theme& theme, std::string_view name, std::string_view text)
        : m_element(&element), m_theme(&theme), m_name(name), m_text(text) {}

    std::string Text() const { return std::string(m_text); }
    std::vector<Value> Pieces(char separator = ' ') const;

    bool Flag() const;
    double Number() const;
    int Int() const;
    double FontSize() const;
    base::Color Color() const;
    // One or two lengths, each of which may be a share of `whole`.
    base::Point Point(base::Size whole = {}) const;
    base::Size Size(base::Size whole = {}) const;

    template <typename T>
    T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        for (const auto& [word, choice] : choices) {
            if (word == m_text) return choice;
        }
        Fail("is not one of its known words");
    }

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    double Length(double whole) const;

    const base::XmlNode* m_element;
    const Theme* m_theme;
    std::string_view m_name;
    std::string_view m_text;
};

class Attributes {
public:
    Attributes(const base::XmlNode& element, const Theme& theme)
        : m_element(element), m_theme(theme), m_read(element.m_attributes.size()) {}

    // An empty value counts as none, so that it can take a style's value away.
    std::optional<Value> Find(std::string_view name);
    Value Require(std::string_view name);

    std::string Text(std::string_view name);
    bool Flag(std::string_view name, bool fallback = false);
    double Number(std::string_view name, double fallback = 0);
    int Int(std::string_view name, int fallback = 0);

    void RejectUnread() const;

private:
    const base::XmlNode& m_element;
    const Theme& m_theme;
    std::vector<bool> m_read;
};

}  // namespace platform
