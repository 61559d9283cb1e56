/*
 * Checks that the combat builder makes complete units from templates, and that the default content
 * holds what those units need. Tests add units to a builder, then read its m_start or hand it to
 * the simulator. The fixture turns log lines that reach its sink into failures, so an error logged
 * in mid-battle counts even if the battle ends normally.
 */
#include "server/combat_builder.h"

#include <gtest/gtest.h>

#include "base/file.h"
#include "base/log.h"
#include "base/script_error.h"
#include "rules/combat/simulator.h"

namespace server {
namespace {

using namespace rules;

class DefaultPackBattles : public testing::Test {
protected:
    // Members are initialised before this body runs, so m_logLevel holds the level from before the
    // change, and the simulator is built before the sink is in place.
    DefaultPackBattles() {
        base::SetLogLevel(base::LogLevel::ErrorsOnly);
        base::SetLogSink([](std::string_view line) { ADD_FAILURE() << line; });
    }
    ~DefaultPackBattles() override {
        base::SetLogSink({});
        base::SetLogLevel(m_logLevel);
    }

    CombatBuilder Builder(int32_t seed = 1) const {
        return {m_sim.m_rangers, m_sim.m_kungfus, COMBAT_SOURCE::CHAPTER, TERRAIN_TYPE::FOREST, seed};
    }

    base::LogLevel m_logLevel = base::GetLogLevel();
    Simulator m_sim{base::DefaultContentDir()};
};

TEST_F(DefaultPackBattles, AUnitComesWithItsSkillsItsOpenTalentAndItsLevel) {
    auto battle = Builder();
    // Uses the awakening after template 101, and talent 201 is expected among its buffs below.
    battle.AddRanger(TEAM_TYPE::ATTACK, 5, {.m_nTmplID = m_sim.m_rangers.GetRangerTmpl(101)->m_nAwakenext});
    battle.AddTemplate(TEAM_TYPE::DEFENCE, 2, 532, 1);
    battle.AddTemplate(TEAM_TYPE::DEFENCE, 3, 532, 11, 2);
    EXPECT_THROW(battle.AddTemplate(TEAM_TYPE::DEFENCE, 4, 9, 1), base::ScriptError);

    const auto& units = battle.m_start.m_tUnitRecords;
    // The chapter is the 2 in the high four bits, the forest the 3 in the low ones.
    EXPECT_EQ(battle.m_start.m_fieldPolicy.m_nSource, 0x23);
    EXPECT_EQ(units[0].m_tKungfus.at(0).nTmplId, 2);
    EXPECT_EQ(units[0].m_tKungfus.at(1).nTmplId, 101);
    EXPECT_EQ(units[0].m_tBuffs.at(0).nTmplId, 201);
    // Slot 3 of the defence: 3 * 16 + 1.
    EXPECT_EQ(units[2].m_nPos, 0x31);
    EXPECT_NEAR(units[2].m_nInitHp, units[1].m_nInitHp * 4.6, 1);
    EXPECT_EQ(units[2].m_finalAttr[FightAttr::Speed], units[1].m_finalAttr[FightAttr::Speed]);
}

TEST_F(DefaultPackBattles, EverySkillHasItsBuffAndItsPictures) {
    const auto has = [](const std::string& path) { return exists(base::DefaultContentDir() / path); };
    for (const auto& [id, skill] : m_sim.m_kungfus.m_kfTmplMap) {
        // Checked both ways: a skill that needs a buff must have one under its own id, and a skill
        // that needs none must not.
        const bool hasBuff = skill.m_Apply.m_nType == APPLY_TYPE::PASSIVE_INCOMBAT || !skill.m_tBuffTmpl.empty();
        EXPECT_EQ(m_sim.m_buffs.GetBuffTmpl(id) != nullptr, hasBuff) << id;
        EXPECT_EQ(has(fmt::format("effect/skill/{}/animation.xml", skill.m_nEffectID)), skill.m_Apply.m_nHits > 0)
            << id;
        EXPECT_TRUE(has(fmt::format("view/icon/item/{}.svg", skill.m_nIconID))) << id;
    }
}

TEST_F(DefaultPackBattles, EveryHeroAndMonsterFightsToAnEndWithoutAnError) {
    constexpr int32_t HEROES = 24, MONSTERS = 12;
    // Steps of 5 share no factor with the 36 fighters, so nobody repeats within 36 steps, and over
    // all values of first each fighter takes each place once. With first 0 and i 5, n is 25:
    // template 532, defence, slot 3.
    for (int32_t first = 0; first < HEROES + MONSTERS; ++first) {
        auto battle = Builder(first);
        for (int32_t i = 0; i < 2 * GRID_SLOTS; ++i) {
            const int32_t n = (first + 5 * i) % (HEROES + MONSTERS);
            battle.AddTemplate(TEAM_TYPE{i % 2}, i / 2 + 1, n < HEROES ? 101 + n : 531 + n - HEROES, 20);
            // Counted before more skills are added, so the two are the template's own.
            ASSERT_EQ(battle.m_start.m_tUnitRecords.back().m_tKungfus.size(), 2u) << n;
            battle.AddKungfu(201 + n);
            battle.AddKungfu(301 + i);
        }
        EXPECT_LT(m_sim.Compute(battle.m_start)->m_nRound, 20) << first;
    }
}

}  // namespace
}  // namespace server
