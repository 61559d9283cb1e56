/*
 * Works out the VIP level on each call from the payment currency instead of storing it, so the
 * level and its grants follow a new payment without any update step.
 */
#include "model/vip/vip_manager.h"

#include "base/log.h"
#include "model/currency/currency_manager.h"

namespace model {

VipManager::VipManager() : VipTable(rules::LoadVipTable(ContentDir())) {}

int32_t VipManager::GetVipLevel() const {
    return LevelFor(FindModel<CurrencyManager>().GetCurrency(CURRENCY_TYPE::PAYMENT));
}

int32_t VipManager::GetVipparama(VipFuncType type) const {
    const int32_t level = GetVipLevel();
    base::Log("vip=={}", level);
    return Grants(level, type);
}

}  // namespace model
