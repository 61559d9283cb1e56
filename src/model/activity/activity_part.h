// What an activities hub asks of each of its sub-activities: to hear its messages, and to count what is waiting.
#pragma once

#include "model/core/manager_base.h"

namespace model {

class ActivityPart : public ManagerBase {
public:
    using ManagerBase::ManagerBase;

    // Above 0 when something can be claimed now: a red dot.
    virtual int32_t GetInfoNum() const = 0;
};

}  // namespace model
