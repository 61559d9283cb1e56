// What the engine asks of the screen that shows a battle. A computed battle has no playback.
#pragma once

#include <optional>

#include "base/task.h"
#include "rules/combat/combat_unit.h"

namespace rules {

// One change of one unit.
struct Cost {
    static constexpr int32_t EFFECT_APPLIED = 1;
    static constexpr int32_t EFFECT_UNDONE = 2;

    int64_t m_nUnitID = 0;
    CHANGE_TYPE m_nType = CHANGE_TYPE::HP;
    double m_nValue = 0;                   // HP: the requested change, 0 for a miss. EFFECT: the effect template id.
    int32_t m_nParam = 0;                  // EFFECT: applied or undone.
    std::optional<int32_t> m_nActionType;  // HP: the TARGET_TYPE bits of a hit or a miss; none for a buff's change.
};

// A token may be copied, dropped or used late: it resumes at most once, and not at all once the battle is given up.
// The engine runs inside the token's call, up to its next wait, and calls the playback again from there.
class CombatPlayback {
public:
    virtual ~CombatPlayback() = default;

    // Opens the battle screen; `begin` is due when the units are loaded and the opening animation has ended.
    virtual void EnterCombat(base::ResumeToken begin) = 0;

    // True makes the unit's action wait for `resume`; false lets it go on at once.
    virtual bool PlayAttack(const CombatUnit& unit, base::ResumeToken resume) = 0;  // Until the hit frame.
    virtual bool PlayHit(const CombatUnit& unit, base::ResumeToken resume) = 0;     // Until its targets have reacted.
    virtual bool RestorePosition(const CombatUnit& unit, base::ResumeToken resume) = 0;

    virtual void AddCost(const Cost& cost) = 0;
    virtual void ReadySuper(const CombatUnit& unit, bool ready) = 0;

    // The heads-up layer.
    virtual void UpdateRound(int32_t round) = 0;
    virtual void UpdateHeadPanel() = 0;
    virtual void UpdateSuperBar() = 0;
    virtual void PlaySuperAdd(int32_t battleKey, double amount) = 0;
    virtual void OnUnitDie(const CombatUnit& unit) = 0;
};

}  // namespace rules
