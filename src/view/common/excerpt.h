// Makes a text that another player wrote safe to lay out, whatever it holds.
#pragma once

#include <algorithm>

#include "base/utf8.h"

namespace view {

inline constexpr size_t LONGEST_NAME = 18;

// At most `maxLength` characters and an ellipsis, with a space for each control character.
inline std::string Excerpt(std::string_view text, size_t maxLength) {
    std::u32string characters = base::DecodeUtf8(text);
    if (characters.size() > maxLength) characters = characters.substr(0, maxLength) + U'…';
    std::ranges::replace_if(characters, base::IsControl, U' ');
    return base::EncodeUtf8(characters);
}

}  // namespace view
