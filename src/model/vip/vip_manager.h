// The player's VIP level, which follows from all that they paid in, and what it grants.
#pragma once

#include "model/core/manager_base.h"
#include "rules/player/vip_table.h"

namespace model {

using rules::VipFuncType;

class VipManager : public Manager<MGR_TAG::VIP>, public rules::VipTable {
public:
    VipManager();

    int32_t GetVipLevel() const;
    int32_t GetVipparama(VipFuncType type) const;
};

}  // namespace model
