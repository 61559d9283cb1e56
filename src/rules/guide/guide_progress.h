// Which guides are complete: one bit for each, from guide 1 on, in 32-bit words that are numbered from 1.
#pragma once

#include <cstdint>
#include <map>

#include "base/lookup.h"

namespace rules {

using GuideProgress = std::map<int32_t, uint32_t>;

inline constexpr int32_t GUIDES_PER_WORD = 32;

inline bool IsGuideComplete(const GuideProgress& words, int32_t guideId) {
    if (guideId < 1) return false;
    return base::ValueOr(words, (guideId - 1) / GUIDES_PER_WORD + 1) >> (guideId - 1) % GUIDES_PER_WORD & 1;
}

inline void MarkGuideComplete(GuideProgress& words, int32_t guideId) {
    if (guideId >= 1) words[(guideId - 1) / GUIDES_PER_WORD + 1] |= 1U << (guideId - 1) % GUIDES_PER_WORD;
}

}  // namespace rules
