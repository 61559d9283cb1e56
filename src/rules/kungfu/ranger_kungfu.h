// The skills that one ranger has learned, and which of them fill its slots.
#pragma once

#include "rules/kungfu/kungfu.h"

#include <map>

namespace rules {

struct RangerKungfu {
    int64_t m_nRangerID = 0;
    std::map<int64_t, Kungfu> m_tKungfu;  // By skill id.
    int32_t m_nKungfu = 0;                // The number of special skills.
    std::vector<int64_t> m_slotIdList;    // Filled slots only.
    // Not on the wire. 1-based place in m_slotIdList to template; a slot that names no skill has no entry.
    std::map<int32_t, const KungfuTmpl*> m_slotKfList;
};

}  // namespace rules
