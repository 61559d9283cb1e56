// Counting in texts of one-byte and three-byte characters, which is what the game's Chinese texts are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace common {

int strLength(std::string_view text);

// Characters `first` to `last`, counted from 1 and both included; nothing when the text has fewer.
std::optional<std::string> strSub(std::string_view text, int first, int last);

}  // namespace common
