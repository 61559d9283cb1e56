// How a buff and its effects hang on a unit. Links never move, and live as long as their unit.
#pragma once

#include <array>

#include "rules/buff/buff.h"

namespace rules {

struct BuffLink;
struct CombatUnit;

namespace BUFF_STATUS {
inline constexpr int32_t REGISTER = 0x1;  // An effect link waits in its unit's list.
inline constexpr int32_t EFFECT = 0x2;    // A buff link has fired; an effect link has run and is not undone.
}  // namespace BUFF_STATUS

struct BuffEffectLink {
    BUFF_TRIG m_nTrig{};
    int32_t m_nRound = 0;  // Runs left.
    int32_t m_nStatus = 0;
    double m_nDelta = 0;  // What the handler changed, kept for undoing it.
    std::shared_ptr<const BuffEffect> m_tEffect;
    BuffLink* m_tBuffLink = nullptr;
    std::vector<Buff*> m_tUnitList;  // The buffs that the handler touched.

    const BuffEffectTmpl& Tmpl() const { return *m_tEffect->m_tEffectTmpl; }
};

struct BuffLink {
    BUFF_TRIG m_nTrig{};
    double m_nRound = 0;  // Life and period are recorded only: a buff lasts for the whole battle.
    double m_nLast = 0;
    int32_t m_nStatus = 0;
    BuffPtr m_tBuff;
    CombatUnit* m_tUnit = nullptr;  // Who laid the buff.
    std::vector<BuffEffectLink> m_tEffLinks;
};

// One list for each moment, in ascending order. Numbers that name no moment share a list that is never raised.
template <class Link>
struct ListsByMoment {
    std::array<std::vector<Link>, static_cast<size_t>(BUFF_TRIG::TRIG_DEAD) + 1> m_tLists;

    std::vector<Link>& operator[](BUFF_TRIG moment) {
        const auto index = static_cast<size_t>(moment);
        return m_tLists[index < m_tLists.size() ? index : 0];
    }
};

}  // namespace rules
