// UTF-8. Broken input is survived: each byte that fits no character reads as U+FFFD, and so does a noncharacter
// (U+FDD0 to U+FDEF, and the last two of each plane), which text handling may use as a mark of its own.
#pragma once

#include <string>
#include <string_view>

namespace base {

constexpr char32_t REPLACEMENT_CHARACTER = 0xFFFD;

// A scalar value that text may carry: not a surrogate, not a noncharacter, not beyond U+10FFFF.
constexpr bool IsCharacter(char32_t code) {
    const bool isNoncharacter = (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE;
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) && !isNoncharacter;
}

// The C0 and C1 control characters and DEL, which text does not show.
constexpr bool IsControl(char32_t code) {
    return code < U' ' || (code >= 0x7F && code <= 0x9F);
}

// A character that draws nothing: a control, a space, a line or paragraph separator, a format character, or one
// that fills a place without a mark (the Hangul fillers, the variation selectors, the blank braille cell).
bool IsBlank(char32_t code);
// A text of blank characters only, or none.
bool IsBlankText(std::string_view text);

// The embeddings, overrides and isolates and their ends: each changes the order in which the text after it is shown.
constexpr bool IsDirectionControl(char32_t code) {
    return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace base
