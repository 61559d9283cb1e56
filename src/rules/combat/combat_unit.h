// One fighter during a battle.
#pragma once

#include <deque>

#include "rules/combat/buff_link.h"
#include "rules/combat/combat_start.h"
#include "rules/kungfu/kungfu.h"
#include "rules/ranger/ranger_tmpl.h"

namespace rules {

struct CombatTeam;
struct CombatUnit;

using UnitList = std::vector<CombatUnit*>;

struct CombatUnit {
    int32_t m_nPos = 0;  // The slot, 1 to 6.
    CombatTeam* m_Team = nullptr;
    int64_t m_nID = 0;
    int32_t m_nLevel = 0;
    const RangerTmpl* m_unitTmpl = nullptr;  // Null for an unknown template.
    double m_nHP = 0;                        // May be fractional, and below 0 after a killing blow.
    int32_t m_nAdapt = 0;
    CombatAttrs m_finalAttr;  // As the unit came.
    CombatAttrs m_cmbtAttr;   // With terrain and buffs; the rules read these.
    std::vector<BuffPtr> m_tBuffs;
    std::vector<Kungfu> m_tKungfus;
    SUPER_STATUS m_nSuperStatus = SUPER_STATUS::NORMAL;
    ListsByMoment<std::unique_ptr<BuffLink>> m_tBuffLinks;
    ListsByMoment<BuffEffectLink*> m_tEffectLinks;

    // Of the unit's current action; the first three keep their values until the next.
    ACTION_STRATEGY m_nStrategy{};
    const Kungfu* m_activeKungfu = nullptr;
    CombatUnit* m_Enemy = nullptr;  // The main target, but the attacker while a hit lands on this unit.
    UnitList m_tEnemys;             // All targets, the main one first.
    UnitList m_tFriends;
    std::deque<double> m_tHits;  // Formula values; the first is the hit in progress.

    // Of the fight and the hit under way.
    int32_t m_nRole = UNIT_ROLE::NONE;
    int32_t m_nFightMask = 0;  // TARGET_TYPE bits.
    double m_nLastDamage = 0;  // Negative for a heal.
    double m_nCorrectTimes = 0;

    bool Alive() const { return m_nHP > 0; }
    bool CanBeAttack() const { return Alive(); }
    double Attr(FightAttr attr) const { return m_cmbtAttr[attr]; }
    double LifeRatio() const { return m_nHP / Attr(FightAttr::MaxHP); }
    TEAM_TYPE Side() const;
    int32_t GetPosWithTeam() const;

    // The first skill of each kind, or null.
    const Kungfu* GetNormalKungfu() const;
    const Kungfu* GetEquipKungfu() const;
    const Kungfu* GetSuperTrick() const;
    // What a normal action uses: the equipment's skill, else the normal attack.
    const Kungfu* GetPlainKungfu() const;

    Buff* GetBuffById(int32_t tmplId) const;
};

// Whether a unit with that id is in the list.
bool IsInTargets(const UnitList& targets, const CombatUnit& unit);
// Appends the unit unless it is there already.
void AddToTargets(UnitList& targets, CombatUnit& unit);

// Visits a list that buff effects may lengthen meanwhile, the newcomers included.
template <class Visit>
void ForEachTarget(const UnitList& targets, Visit visit) {
    for (size_t i = 0; i < targets.size(); ++i) visit(*targets[i]);
}

}  // namespace rules
