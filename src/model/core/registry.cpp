/*
 * Owns one manager for each tag and, once they exist, has them register their message handlers.
 */
#include "model/core/registry.h"

#include "base/log.h"
#include "model/core/manager_base.h"

namespace model {

Registry::Registry() = default;
// Defined here because destroying the managers needs the complete ManagerBase, which the header
// only declares.
Registry::~Registry() = default;

std::unique_ptr<ManagerBase> Registry::UpdateModel(std::unique_ptr<ManagerBase> manager) {
    base::Log("{}", common::TagText(manager->m_nTag));
    // After the swap `manager` holds the tag's former manager, or null if there was none.
    std::swap(s_tModels[manager->m_nTag], manager);
    return manager;
}

ManagerBase* Registry::FindModel(common::MGR_TAG tag) const {
    const auto* manager = base::Find(s_tModels, tag);
    return manager ? manager->get() : nullptr;
}

void Registry::InitModel() {
    for (const auto& [tag, manager] : s_tModels) manager->InitMsgMap();
}

}  // namespace model
