// The pack's named colours, type sizes and styles, so that code can match the layouts.
#pragma once

#include <map>
#include <string>

#include "base/color.h"
#include "base/xml.h"
#include "platform/text/text_style.h"

namespace platform {

class Attributes;

class Theme {
public:
    // Reads "ccb/theme.xml" of the engine's pack; without that file the theme is empty.
    Theme();

    // The type attributes of an element, over those of the style "label".
    TextStyle ReadText(Attributes& attributes) const;
    TextStyle StyleText(std::string_view style) const;
    const TextStyle& BitmapFont(const std::string& path);

    std::map<std::string, base::Color, std::less<>> m_colors;
    std::map<std::string, double, std::less<>> m_fontSizes;
    std::map<std::string, base::XmlNode, std::less<>> m_styles;

private:
    void Add(const base::XmlNode& entry);
    TextStyle Inherit(TextStyle text, std::string_view style, int depth) const;

    TextStyle m_defaultText;
    std::map<std::string, TextStyle> m_bitmapFonts;
};

// Each raises a script error for a name or file that the pack lacks.
base::Color ThemeColor(std::string_view name);
TextStyle ThemeText(std::string_view style = "label");
// The style that stands for a bitmap font such as "font/battle_num_norm.fnt".
TextStyle BitmapFont(const std::string& path);

}  // namespace platform
