/*
 * Converts doubles to text and to integers, and text to doubles, with a defined result for input
 * that is malformed or out of range.
 */
#include "base/number.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace base {
namespace {

template <typename Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    // The maximum of int64_t becomes 2^63 as a double, one more than fits, so equality must be
    // caught here too or the cast below would be undefined.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

}  // namespace

std::string FormatNumber(double value) {
    // Negative zero compares equal to 0, so it is replaced here.
    return fmt::format("{:.14g}", value == 0 ? 0.0 : value);
}

std::optional<double> ParseNumber(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(blanks) - first + 1);

    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    if (hex) text.remove_prefix(2);
    // from_chars reads a minus sign itself, so without this "--5" and "0x-5" would pass.
    if (text.starts_with('-')) return std::nullopt;

    double value = 0;
    const char* end = text.data() + text.size();
    const auto parsed =
        std::from_chars(text.data(), end, value, hex ? std::chars_format::hex : std::chars_format::general);
    // "12abc" stops before the end, and "inf" parses but is not finite; both give nothing.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

int ToInt(double value) {
    return Saturate<int>(value);
}

int64_t ToInt64(double value) {
    return Saturate<int64_t>(value);
}

}  // namespace base
