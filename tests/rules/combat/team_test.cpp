/*
 * Sets up small battles to check how units enter a team, how the team's super energy moves and how
 * a kungfu finds its main target and the units around it. Fighters 1 to 6 attack and 11 to 16
 * defend; the last digit is the slot, with 4 to 6 forming the front row. Tests fill in the battle
 * first, call Start, and then work on the field it returns. Draws counts the random numbers used,
 * so a needless draw fails a test even if the target is right.
 */
#include "rules/combat/battle.h"
#include "rules/combat/targeting.h"

namespace rules {
namespace {

using testing::ElementsAre;

TEST(CombatTeam, TakesOnlySoundRecordsOfItsSide) {
    Battle battle;
    // Slots 0 and 7 lie outside 1 to 6 and 0x12 names an unknown side, so 0x10 is the one usable
    // key. The fighter passed to Start then takes the same slot and replaces that unit.
    for (const int32_t key : {0x00, 0x70, 0x12, 0x10}) {
        battle.m_start.m_tUnitRecords.push_back(Battle::Record({.id = 1, .kungfus = {2}}));
        battle.m_start.m_tUnitRecords.back().m_nPos = key;
    }
    auto& field = battle.Start({{.id = 1, .kungfus = {0, 99, 1}, .buffs = {-1, 99}}});

    const auto& team = field.Team(TEAM_TYPE::ATTACK);
    EXPECT_EQ(team.m_tUnitMap.size(), 1u);
    EXPECT_TRUE(team.m_tSuperPrio.empty()) << "the replaced unit had the only super";
    EXPECT_EQ(battle[1].m_tKungfus.size(), 1u);
    EXPECT_TRUE(battle[1].m_tBuffs.empty());
    // A team without units counts as all dead.
    EXPECT_TRUE(field.Team(TEAM_TYPE::DEFENCE).CheckAllDead());
}

TEST(CombatTeam, QueuesSupersByPriorityThenSlotAndClampsOnlyChanges) {
    Battle battle("",
                  Skill(3, KUNGFU_TYPE::SUPERTRICK, R"(prio="3")") + Skill(5, KUNGFU_TYPE::SUPERTRICK, R"(prio="5")"));
    battle.m_start.m_fieldPolicy.m_nAtkInitSuper = 500;
    auto& team = battle.Start({{6, {}, {3}}, {2, {}, {5}}, {4, {}, {5}}, {1}}).Team(TEAM_TYPE::ATTACK);
    // Units 2 and 4 share priority 5 and go before unit 6 with 3; between equals the higher slot
    // leads, whatever the order of entry. Unit 1 has no super and is not queued.
    EXPECT_THAT(Ids(team.m_tSuperPrio), ElementsAre(4, 2, 6));
    EXPECT_EQ(team.m_nSuper, 500);
    // The starting 500 was stored as given. The first change computes 499.5 and cuts it to the
    // maximum, and the next one stops at 0 instead of going negative.
    team.ChangeSuper(-0.5);
    EXPECT_EQ(team.m_nSuper, MAX_SUPER);
    team.ChangeSuper(-301);
    EXPECT_EQ(team.m_nSuper, 0);
}

TEST(Targeting, FindsTheMainTarget) {
    using enum APPLY_REQUIRE;
    // Unit 15 is dead but has the highest physical attack, the lowest life and a place in the
    // front row, so a search that failed to skip the dead would pick it in several cases.
    const std::vector<Fighter> mixed = {{11, {{PhysicAtk, 150}, {Speed, 5}}},
                                        {.id = 12, .attrs = {{Intelligence, 9}, {Speed, 5}}, .hp = 400},
                                        {.id = 13, .attrs = {{MaxHP, 2000}, {Speed, 1}}, .hp = 800},
                                        {.id = 15, .attrs = {{PhysicAtk, 999}}, .hp = 0}};
    const struct {
        int32_t from;
        APPLY_REQUIRE require;
        std::vector<Fighter> enemies;
        int64_t expected;
        bool shallow = false;
    } cases[] = {
        {1, ROW_FRONT, {{15}, {16}, {11}}, 15},
        {2, ROW_FRONT, {{14}, {16}}, 16},
        {3, ROW_FRONT, {{14}, {15}}, 15},
        {2, ROW_FRONT, mixed, 12},
        {2, ROW_FRONT, mixed, 0, true},
        {4, ROW_BACK, {{14}, {13}}, 13},
        {1, ROW_BACK, {{15}}, 15},
        {1, COLUMN, {{11}, {15}}, 11},
        {1, COLUMN, {{12}, {16}}, 16},
        {2, COLUMN, {{14}, {16}}, 14},
        {3, COLUMN, {{11}, {15}}, 15},
        {3, COLUMN, {{11}, {12}}, 12},
        {1, RANDOM, mixed, 12},
        {1, LIFE_LOW, mixed, 12},
        {1, LIFE_HIGH, mixed, 11},
        {1, PHYATK_HIGH, mixed, 11},
        {1, INTATK_HIGH, mixed, 12},
        {1, HPMAX_HIGH, mixed, 13},
        {1, FAST, mixed, 11},
        {1, SLOW, mixed, 13},
        {1, BUFF_HIT, mixed, 0},
        {1, RANDOM, {}, 0},
    };
    // The case is copied, not referenced, because the attacker itself is appended to the fighters
    // below.
    for (auto [from, require, fighters, expected, shallow] : cases) {
        SCOPED_TRACE(fmt::format("requirement {} from {}", static_cast<int>(require), from));
        Battle battle;
        fighters.push_back({from});
        auto& field = battle.Start(fighters);
        const auto* target = GetKungfuApplyTarget(
            field, battle[from], {.m_nType = APPLY_TYPE::ENEMY_HARM, .m_nRequire = require, .m_bShallow = shallow});
        EXPECT_EQ(target ? target->m_nID : 0, expected);
        // RANDOM uses one draw if somebody can be hit and none otherwise; the other requirements
        // must leave the random sequence untouched.
        EXPECT_EQ(battle.Draws(), require == RANDOM && expected ? 1 : 0);
    }
}

TEST(Targeting, InMidActionAnEnemyIsOneOfTheTargetsEvenIfDead) {
    Battle battle;
    auto& field = battle.Start({{1}, {.id = 11, .hp = 0}, {14}});
    // With a target list already set, the aim stays on dead unit 11 although 14 is alive in the
    // front row.
    battle[1].m_tEnemys = {&battle[11]};
    const auto aim = [&](APPLY_TYPE type) {
        return GetKungfuApplyTarget(field, battle[1], {type, APPLY_REQUIRE::ROW_FRONT});
    };
    EXPECT_EQ(aim(APPLY_TYPE::ENEMY_NOHARM), &battle[11]);
    EXPECT_EQ(aim(APPLY_TYPE::FRIENDS), &battle[1]);
    EXPECT_EQ(battle.Draws(), 1);
}

TEST(Targeting, GrowsTheRangeAroundTheCentre) {
    using enum APPLY_RANGE;
    const struct {
        APPLY_RANGE range;
        APPLY_REQUIRE require;
        std::vector<int64_t> expected;
        int64_t draws;
    } cases[] = {
        {SINGLE, {}, {5}, 0},
        {APPLY_RANGE{4}, {}, {5}, 0},
        {ROW, {}, {5, 4, 6}, 0},
        {COLUMN, {}, {5, 2}, 0},
        {ALL, {}, {5, 1, 2, 4, 6}, 0},
        {RANDOM_2, {}, {5, 4, 1}, 2},
        {RANDOM_6, APPLY_REQUIRE::FAST, {5, 4, 1, 6}, 3},
        {RANDOM_2, APPLY_REQUIRE::LIFE_LOW, {5, 6, 4}, 0},
        {RANDOM_2, APPLY_REQUIRE::HPMAX_HIGH, {5, 1, 4}, 0},
    };
    // Unit 2 is dead: whole rows, columns and ALL still include it, but the random ranges pass
    // over it. RANDOM_6 therefore finds three others and stops after three draws. LIFE_LOW ranks
    // instead of drawing: 6 with 100 life, then 4 with 500.
    for (const auto& [range, require, expected, draws] : cases) {
        Battle battle;
        auto& field = battle.Start({{1}, {.id = 2, .hp = 0}, {.id = 4, .hp = 500}, {5}, {.id = 6, .hp = 100}});
        UnitList targets;
        GetKungfuApplyRange(field, battle[5], range, targets, require);
        EXPECT_EQ(Ids(targets), expected);
        EXPECT_EQ(battle.Draws(), draws);
    }
}

}  // namespace
}  // namespace rules
