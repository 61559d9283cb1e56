// UTF-8. Broken input is survived: each byte that fits no character reads as U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace base {

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace base
