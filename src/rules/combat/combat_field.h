// One running battle: its start, its end, and the state that rounds, fights and buffs share.
#pragma once

#include <functional>

#include "rules/combat/combat_host.h"
#include "rules/combat/combat_record.h"
#include "rules/combat/round_loop.h"

namespace rules {

struct FieldStrategy {
    PLAY_TYPE nType{};
    CombatRecord combatRecord;
    std::function<void()> endCallBack;  // Of a scripted battle; may be empty.
};

class CombatField {
public:
    CombatField(const CombatContext& context, CombatHost& host) : m_context(context), m_host(host) {}

    // An AUTO_RECORD battle is over when this returns; any other goes on through `Update` and its playback.
    void StartCombat(FieldStrategy strategy);
    // One frame of a shown battle.
    void Update(double seconds);
    // Cancels every action and timer, for good: the battle was replaced, or its screen is gone.
    void Abandon();
    bool Abandoned() const { return m_bAbandoned; }

    // Queues the super of the unit in that slot as the next group, if the gauge pays for it and the unit may cast.
    void CastSuper(int32_t pos, TEAM_TYPE team = TEAM_TYPE::ATTACK);
    // The tutorial's answer to every action that waits for one: the attack slot that is to cast, or 0.
    void SetStrategy(int32_t pos);

    bool CheckCombatEnd() const;
    void CombatEnd();
    // A second later, opens the result screen or ends a scripted battle.
    void ShowResult();

    TERRAIN_TYPE GetFieldType() const { return TERRAIN_TYPE{Record().m_nSource & 0xF}; }
    COMBAT_SOURCE GetCombatSource() const { return COMBAT_SOURCE{Record().m_nSource >> 4 & 0xFF}; }
    int32_t GetFailHint() const { return Record().m_nSource >> 12; }

    const CombatRecord& Record() const { return m_fieldStrategy.combatRecord; }
    CombatTeam& Team(TEAM_TYPE side) const {
        return *(side == TEAM_TYPE::ATTACK ? Record().m_TeamAtk : Record().m_TeamDef);
    }
    // The attack team first, as everywhere.
    std::array<CombatTeam*, 2> Teams() const { return {Record().m_TeamAtk.get(), Record().m_TeamDef.get()}; }

    // Draws whatever the chance; even 1000 fails once in a thousand.
    bool Roll(double chance) const { return m_context.m_random.Draw(1, COMBAT_BASE_UNIT) < chance; }
    // Hands a change to the playback, if there is one.
    void AddCost(const Cost& cost) const;
    // Waits for `SetStrategy` and casts what it names.
    base::Task AwaitStrategy(const CombatUnit& unit);

    const CombatContext m_context;
    FieldStrategy m_fieldStrategy;
    int32_t m_nRound = 0;
    int32_t m_nHitCount = 0;     // Strikes on living targets so far.
    bool m_bAutoCombat = false;  // Whether the attack team casts its supers by itself.
    ActionList m_tActionList;
    std::shared_ptr<CombatPlayback> m_CombatPlayer;  // Null in a computed battle.
    int32_t m_nBuffDepth = 0;                        // How many buffs are being laid, one from within another.
    common::FuncParam m_funcParam;

private:
    void InitField();
    void AddFieldEffect();
    base::Task Open();
    void Begin();
    void LeaveScene();

    CombatHost& m_host;
    std::vector<base::ResumeToken> m_tStrategyWaits;
    int32_t m_nStrategyPos = 0;
    std::optional<double> m_nResultDelay;
    bool m_bAbandoned = false;
    std::optional<base::Task> m_opening;
    RoundLoop m_rounds{*this};
};

}  // namespace rules
