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

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace base
