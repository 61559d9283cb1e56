/*
 * Converts between UTF-8 and code points, and tells which characters are blank. Decoding takes
 * characters off the front of the text until none is left, and puts a replacement mark where the
 * bytes are malformed. Encoding replaces what IsCharacter refuses, so its output is well formed
 * for any input.
 */
#include "base/utf8.h"

#include <algorithm>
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
    // Indexed by sequence length: the lowest code that needs that many bytes. Anything below it is
    // an overlong form.
    constexpr std::array<char32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    const auto length = static_cast<size_t>(std::countl_one(lead));
    text.remove_prefix(1);
    if (length == 0) return lead;
    // One leading 1 bit is a continuation byte without a lead. Only the lead has been removed so
    // far, so decoding goes on at the very next byte.
    if (length == 1 || length > 4 || text.size() < length - 1) return REPLACEMENT;

    // The shift keeps the payload bits of the lead. For E2 82 AC the length is 3 and the mask
    // 0x0F, so code goes from 0x2 to 0x82 to 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if ((byte & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (byte & 0x3F);
    }
    // C0 80 would decode to 0, below 0x80, and so gives two marks, one for each byte.
    if (code < smallest[length] || !IsScalarValue(code)) return REPLACEMENT;
    // A noncharacter is well formed, so the whole of it is one mark.
    text.remove_prefix(length - 1);
    return IsCharacter(code) ? code : REPLACEMENT;
}

struct Range {
    char32_t m_first;
    char32_t m_last;
};

// In order. Beside the controls: the spaces and separators (Zs, Zl, Zp), the format characters (Cf), those that the
// standard lets a font ignore (Default_Ignorable_Code_Point), and the blank braille cell.
constexpr std::array BLANKS = {
    Range{0x0020, 0x0020},   Range{0x00A0, 0x00A0},   Range{0x00AD, 0x00AD},   Range{0x034F, 0x034F},
    Range{0x0600, 0x0605},   Range{0x061C, 0x061C},   Range{0x06DD, 0x06DD},   Range{0x070F, 0x070F},
    Range{0x0890, 0x0891},   Range{0x08E2, 0x08E2},   Range{0x115F, 0x1160},   Range{0x1680, 0x1680},
    Range{0x17B4, 0x17B5},   Range{0x180B, 0x180F},   Range{0x2000, 0x200F},   Range{0x2028, 0x202F},
    Range{0x205F, 0x206F},   Range{0x2800, 0x2800},   Range{0x3000, 0x3000},   Range{0x3164, 0x3164},
    Range{0xFE00, 0xFE0F},   Range{0xFEFF, 0xFEFF},   Range{0xFFA0, 0xFFA0},   Range{0xFFF0, 0xFFFB},
    Range{0x110BD, 0x110BD}, Range{0x110CD, 0x110CD}, Range{0x13430, 0x1343F}, Range{0x1BCA0, 0x1BCA3},
    Range{0x1D173, 0x1D17A}, Range{0xE0000, 0xE0FFF},
};
// The binary search in IsBlank relies on this order.
static_assert(std::ranges::is_sorted(BLANKS, {}, &Range::m_last));

}  // namespace

bool IsBlank(char32_t code) {
    // Finds the first range that does not end before the code, the only one that can hold it. For
    // 0x2010 that is 0x2028 to 0x202F, which starts too late, so the character is not blank.
    const auto range = std::ranges::lower_bound(BLANKS, code, {}, &Range::m_last);
    return IsControl(code) || (range != BLANKS.end() && range->m_first <= code);
}

bool IsBlankText(std::string_view text) {
    return std::ranges::all_of(DecodeUtf8(text), [](char32_t code) { return IsBlank(code); });
}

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
        // The number of continuation bytes, 0 to 3. For 0x20AC it is 2: the lead is 0xE0 | 0x2,
        // then come 0x82 and 0xAC.
        int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        text += static_cast<char>(leads[tail] | code >> (6 * tail));
        while (tail-- > 0) text += static_cast<char>(0x80 | (code >> (6 * tail) & 0x3F));
    }
    return text;
}

}  // namespace base
