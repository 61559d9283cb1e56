/*
 * Holds activity templates and the parts owned by type, and sums up what waits in them. A type
 * without a part is passed over at registration and counts as 0.
 */
#include "model/activity/activity_hub.h"

#include "base/lookup.h"

namespace model {

ActivityHub::ActivityHub(std::vector<rules::ActivityTmpl> templates, int32_t typeCount)
    : m_tActivityTmpl(std::move(templates)), m_nTypeCount(typeCount) {}

ActivityHub::~ActivityHub() = default;

void ActivityHub::InitParts() const {
    for (int32_t type = 1; type < m_nTypeCount; ++type)
        if (const auto* part = base::Find(m_tActivityMgr, type)) (*part)->InitMsgMap();
}

// Without a type it calls itself for each type and counts the parts, not their numbers: parts that
// report 3, 0 and 1 give 2.
int32_t ActivityHub::GetInfoNum(std::optional<int32_t> type) const {
    if (type) {
        const auto* part = base::Find(m_tActivityMgr, *type);
        return part ? (*part)->GetInfoNum() : 0;
    }
    int32_t waiting = 0;
    for (int32_t each = 0; each < m_nTypeCount; ++each)
        if (GetInfoNum(each) > 0) ++waiting;
    return waiting;
}

std::vector<rules::ActivityTmpl> ActivityHub::GetActivityTmplByType(int32_t type) const {
    std::vector<rules::ActivityTmpl> found;
    for (const rules::ActivityTmpl& tmpl : m_tActivityTmpl)
        if (tmpl.m_nType == type) found.push_back(tmpl);
    return found;
}

// The result points into `templates`, so it holds only while that vector lives unchanged; null if
// no entry has the type.
const rules::ActivityTmpl* LastOfType(const std::vector<rules::ActivityTmpl>& templates, int32_t type) {
    const rules::ActivityTmpl* last = nullptr;
    for (const rules::ActivityTmpl& tmpl : templates)
        if (tmpl.m_nType == type) last = &tmpl;
    return last;
}

}  // namespace model
