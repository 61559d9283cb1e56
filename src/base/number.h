// Numbers to text and back, the same in every locale, and arithmetic that is never undefined.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace base {

// As "%.14g", without "-0".
std::string FormatNumber(double value);

// A decimal or "0x" number, with blanks around it allowed; nothing for any other text.
std::optional<double> ParseNumber(std::string_view text);

// Truncates towards zero. A value out of range gives the nearest limit, and NaN gives 0.
int ToInt(double value);
int64_t ToInt64(double value);

// Real division, but 0 for a zero divisor: for bars and percentages.
inline double Ratio(double part, double whole) {
    return whole == 0 ? 0 : part / whole;
}

}  // namespace base
