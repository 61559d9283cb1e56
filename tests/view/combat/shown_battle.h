// A game in which a test starts the battles, as the server would, and looks at their screen.
#pragma once

#include "harness/game.h"
#include "model/combat/combat_manager.h"
#include "model/kungfu/kungfu_manager.h"
#include "model/ranger/ranger_manager.h"
#include "server/combat_builder.h"
#include "view/combat/combat_screen.h"

namespace view::combat {

inline constexpr rules::TEAM_TYPE ATTACK = rules::TEAM_TYPE::ATTACK;
inline constexpr rules::TEAM_TYPE DEFENCE = rules::TEAM_TYPE::DEFENCE;

// Template ids by slot.
using Side = std::map<int32_t, int32_t>;

class ShownBattle : public test::Game {
public:
    using Game::Game;

    static rules::CombatStart Between(const Side& attackers, const Side& defenders, double defenceMight = 1,
                                      rules::COMBAT_SOURCE source = rules::COMBAT_SOURCE::CHAPTER) {
        server::CombatBuilder battle(FindModel<RangerManager>(), FindModel<KungfuManager>(), source,
                                     rules::TERRAIN_TYPE::GRASS, 1000);
        for (const auto& [slot, id] : attackers) battle.AddTemplate(ATTACK, slot, id, 10);
        for (const auto& [slot, id] : defenders) battle.AddTemplate(DEFENCE, slot, id, 10, defenceMight);
        return battle.m_start;
    }

    void Push(const rules::CombatStart& start) { Receive(message::MsgAckStartCombat{.m_start = start}); }
    // Up to the first round.
    void Begin(const rules::CombatStart& start) {
        Push(start);
        WaitUntil([] { return Field().m_nRound > 0; }, "the first round");
    }
    // The screen with its units loaded, and an engine that does nothing: the test plays the engine's part.
    void Stage(const rules::CombatStart& start) {
        Push(start);
        Field().Abandon();
        Step(120);
    }
    void PlayToTheEnd() {
        WaitUntil([] { return Field().Record().m_nResult != rules::RESULT_TYPE::UNKNOWN; }, "the battle's end");
    }

    static rules::CombatField& Field() { return *FindModel<CombatManager>().m_curField; }
    static rules::CombatPlayback& Player() { return *Field().m_CombatPlayer; }
    static VCombat& View() { return base::Require(CurScreen<VCombat>(), "battle screen"); }
    static rules::CombatUnit& Unit(rules::TEAM_TYPE team, int32_t slot) { return *Field().Team(team).UnitAt(slot); }
    static VCombatUnit& Figure(rules::TEAM_TYPE team, int32_t slot) { return View().SpriteOf(Unit(team, slot).m_nID); }
};

}  // namespace view::combat
