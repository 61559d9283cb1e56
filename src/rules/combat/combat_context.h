// What a battle is handed to work with. All of it must outlive the battle.
#pragma once

#include "base/random.h"
#include "rules/buff/buff_factory.h"
#include "rules/combat/combat_config.h"
#include "rules/kungfu/kungfu_templates.h"
#include "rules/ranger/ranger_templates.h"

namespace rules {

struct CombatContext {
    base::Random& m_random;
    const RangerTemplates& m_rangers;
    const KungfuTemplates& m_kungfus;
    BuffFactory& m_buffs;
    const CombatConfig& m_config;

    // Null for an unknown template.
    BuffPtr CreateUnitBuff(int64_t unitId, int32_t tmplId, int32_t level) const {
        constexpr int32_t BATTLE_SOURCE = 1;
        return m_buffs.CreateBuff(unitId, BUFF_OWNERTYPE::TYPE_RANGER, tmplId, BATTLE_SOURCE, level);
    }
};

}  // namespace rules
