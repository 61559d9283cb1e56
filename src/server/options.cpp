/*
 * Reads the guides that a test marks as completed, either a keyword or a list of ids, and rejects
 * the whole text if one id is bad.
 */
#include "server/options.h"

#include "base/number.h"

namespace server {

std::optional<TestProfile> ParseGuides(std::string_view text) {
    if (text == "all") return TestProfile{.m_allGuides = true};
    TestProfile profile;
    if (text == "none") return profile;
    // Runs up to the size itself, so a piece after a trailing comma is parsed too.
    for (size_t begin = 0; begin <= text.size();) {
        const size_t end = std::min(text.find(',', begin), text.size());
        const auto id = base::ParseNumber(text.substr(begin, end - begin));
        if (!id || *id < 1 || *id != static_cast<int32_t>(*id)) return std::nullopt;
        profile.m_guides.push_back(static_cast<int32_t>(*id));
        begin = end + 1;
    }
    return profile;
}

}  // namespace server
