// How the academy's cells cut a long description: one character fewer than the limit, then "...".
#pragma once

#include "common/text.h"

namespace view::taixue {

inline std::string Shorten(std::string_view text, int limit) {
    if (common::strLength(text) <= limit) return std::string(text);
    return common::strSub(text, 1, limit - 1).value_or("") + "...";
}

}  // namespace view::taixue
