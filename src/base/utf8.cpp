#include "base/utf8.h"

#include <array>
#include <bit>

namespace base {
namespace {

constexpr char32_t REPLACEMENT = REPLACEMENT_CHARACTER;

bool IsScalarValue(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// Takes one character off the front of `text`.
char32_t TakeCharacter(std::string_view& text) {
    constexpr std::array<char32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return REPLACEMENT;

    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (byte & 0x3F);
    }
    if (code < smallest[length] || !IsScalarValue(code)) return REPLACEMENT;
    // A noncharacter is well formed, so the whole of it is one mark.
    text.remove_prefix(length - 1);
    return IsCharacter(code) ? code : REPLACEMENT;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    constexpr std::array<char32_t, 4> leads = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (char32_t code : characters) {
        if (!IsCharacter(code)) code = REPLACEMENT;
        int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += static_cast<char>(leads[tail] | code >> (6 * tail));
        while (tail-- > 0) text += static_cast<char>(0x80 | (code >> (6 * tail) & 0x3F));
    }
    return text;
}

}  // namespace base
