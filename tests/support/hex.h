// Hand-written wire bytes.
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace test {

// "01 0300" gives the bytes 1, 3, 0; blanks mean nothing.
inline std::string Hex(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
    std::string bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes += static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16));
    return bytes;
}

}  // namespace test
