/*
 * Walks a text character by character, taking three bytes where the first is above 127 and one
 * byte otherwise.
 */
#include "common/text.h"

namespace common {
namespace {

size_t After(std::string_view text, size_t position) {
    return position + (static_cast<unsigned char>(text[position]) > 127 ? 3 : 1);
}

}  // namespace

int strLength(std::string_view text) {
    int count = 0;
    for (size_t position = 0; position < text.size(); position = After(text, position)) ++count;
    return count;
}

std::optional<std::string> strSub(std::string_view text, int first, int last) {
    size_t start = 0;
    int number = 1;
    for (size_t position = 0; position < text.size(); position = After(text, position), ++number) {
        if (number == first) start = position;
        // For "a一b", characters 2 to 3 start at bytes 1 and 4, so bytes 1 to 4 are returned.
        if (number == last) return std::string(text.substr(start, After(text, position) - start));
    }
    return std::nullopt;
}

}  // namespace common
