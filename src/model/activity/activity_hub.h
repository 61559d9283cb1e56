// What both activities hubs are: a list of activity templates, and the sub-activities that they own by type.
#pragma once

#include <memory>

#include "model/activity/activity_part.h"
#include "rules/activity/activity_templates.h"

namespace model {

class ActivityHub {
public:
    // Types run from 0 to `typeCount` - 1.
    ActivityHub(std::vector<rules::ActivityTmpl> templates, int32_t typeCount);
    virtual ~ActivityHub();

    // With a type, what its sub-activity counts; without, how many sub-activities count something.
    int32_t GetInfoNum(std::optional<int32_t> type = std::nullopt) const;
    std::vector<rules::ActivityTmpl> GetActivityTmplByType(int32_t type) const;

    std::vector<rules::ActivityTmpl> m_tActivityTmpl;
    std::map<int32_t, std::unique_ptr<ActivityPart>> m_tActivityMgr;

protected:
    // Lets the sub-activities of types 1 and up register their handlers.
    void InitParts() const;

private:
    int32_t m_nTypeCount;
};

// The template of that type that counts: the last in the file.
const rules::ActivityTmpl* LastOfType(const std::vector<rules::ActivityTmpl>& templates, int32_t type);

}  // namespace model
