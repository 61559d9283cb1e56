// Puts the start of a battle together from owned rangers, or from templates and levels.
#pragma once

#include "rules/combat/combat_start.h"
#include "rules/kungfu/kungfu_templates.h"
#include "rules/ranger/ranger_templates.h"

namespace server {

// A unit's id is its battle key. Each gets its profession's normal attack, its super and its open talents.
class CombatBuilder {
public:
    // A MANUAL_PLAY battle with empty gauges, on the terrain's own battlefield; `m_start` may be changed freely.
    CombatBuilder(const rules::RangerTemplates& rangers, const rules::KungfuTemplates& kungfus,
                  rules::COMBAT_SOURCE source, rules::TERRAIN_TYPE terrain, int32_t seed);

    // With its final attributes, at full health.
    void AddRanger(rules::TEAM_TYPE team, int32_t pos, const rules::Ranger& ranger);
    // A hero or a monster at a level. `might` scales its hit points and both attacks, `toughness` its hit points alone.
    void AddTemplate(rules::TEAM_TYPE team, int32_t pos, int32_t tmplId, int32_t level, double might = 1,
                     double toughness = 1);
    // Gives the unit added last one more skill; a passive one comes as the buff of its own id.
    void AddKungfu(int32_t kungfuId, int32_t level = 1);

    rules::CombatStart m_start;

private:
    void Add(rules::TEAM_TYPE team, int32_t pos, const rules::RangerTmpl& tmpl, int32_t level,
             const rules::FightAttrs& attrs, int32_t adaptability);

    const rules::RangerTemplates& m_rangers;
    const rules::KungfuTemplates& m_kungfus;
};

}  // namespace server
