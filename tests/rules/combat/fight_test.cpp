/*
 * Checks the arithmetic of a single hit and then the course of one whole action. The first tests
 * call the damage, roll and hit point functions directly on units of a started battle. The others
 * use Act, which lays the buffs the units brought, runs one action of unit 1 to its end and leaves
 * the calls of that action alone in the playback. Skills and buffs are given as text, so a test
 * can choose targets, hits, formula and chances.
 */
#include "rules/combat/action.h"
#include "rules/combat/battle.h"
#include "rules/combat/buff_triggers.h"
#include "rules/combat/harm.h"

namespace rules {
namespace {

using testing::ElementsAre;
using namespace TARGET_TYPE;

// One action of unit 1, with the buffs that the units brought, and nothing after it.
void Act(Battle& battle, ACTION_STRATEGY strategy = ACTION_STRATEGY::NORMAL) {
    auto& field = *battle.m_field;
    // Abandoning the field keeps its own rounds from running while the playback is stepped for
    // this action.
    field.Abandon();
    ApplyBuffBeforeCombat(field);
    // The buffs are laid before this, so their calls are dropped and the expected lists start with
    // the action itself.
    battle.m_playback->m_calls.clear();
    auto action = DoAction(field, battle[1], strategy);
    // Start runs the action up to its first wait, and each step of the playback lets it go on. An
    // action that does not wait is done at once.
    for (action.Start(); !action.Done();) battle.m_playback->Step();
}

std::string Normal(std::string_view attributes) {
    return Skill(3, KUNGFU_TYPE::NORMAL, attributes);
}

TEST(Harm, DamageFollowsTheAttributes) {
    using enum DAMAGE_KIND;
    // Values are in thousandths of a hit point. The first case is 150 * 1.5 for the critical hit,
    // times 1 + 0.1 - 0.05, which makes 236.25 and is rounded down to 236. Rounding down turns
    // -20.3 into -21, while 0.3 still costs one point. Healing ignores the amplification of its
    // kind and uses the cure attributes: 100 * (1 + 0.3 - 0.1) = 120.
    const struct {
        double value;
        int32_t mask;
        DAMAGE_KIND kind;
        std::map<FightAttr, double> attacker, target;
        double expected;
    } cases[] = {
        {150'000, CRITICAL, PHYSICAL, {{CritTimes, 500}, {PhysicAmplify, 100}}, {{PhysicReduce, 50}}, 236},
        {100'000, PARRY, MAGIC, {{MagicAmplify, 200}, {PhysicAmplify, 900}}, {{ParryTimes, 250}}, 90},
        {100'000, PARRY, PHYSICAL, {}, {{ParryTimes, 1500}}, 0},
        {100'000, 0, DAMAGE_KIND{3}, {{PhysicAmplify, 500}}, {{MagicReduce, 500}}, 100},
        {100'000, 0, PHYSICAL, {}, {{PhysicReduce, 1200}}, 0},
        {300, 0, PHYSICAL, {}, {}, 1},
        {-20'300, 0, MAGIC, {{MagicAmplify, 500}}, {}, -21},
        {-100'000, 0, MAGIC, {{CureAmplify, 300}}, {{CureReduce, 100}}, -120},
    };
    Battle battle;
    battle.Start({{1}, {11}});
    for (const auto& [value, mask, kind, attacker, target, expected] : cases) {
        // All attributes are replaced for each case, so nothing carries over from the one before.
        battle[1].m_cmbtAttr = Battle::Record({1, attacker}).m_finalAttr;
        battle[11].m_cmbtAttr = Battle::Record({11, target}).m_finalAttr;
        EXPECT_EQ(CalculateDamage(battle[1], battle[11], mask, value, kind), expected);
    }
}

TEST(Harm, RollsSucceedBelowTheirChance) {
    // The first three rolls are 654, 206 and 116. Chances of 655, 207 and 117 just succeed. In the
    // second case the target's attributes lower them to 654, 206 and 116, which just fail. Without
    // damage no parry is rolled. Healing can't miss and ignores AntiCrit, so its one roll goes to
    // the critical hit.
    const struct {
        double damage;
        std::map<FightAttr, double> attacker, target;
        int32_t expected;
        int64_t draws;
    } cases[] = {
        {1, {{Accuracy, 655}, {Critical, 207}}, {{Parry, 117}}, ACCRUCY | CRITICAL | PARRY, 3},
        {1, {{Accuracy, 664}, {Critical, 216}, {AntiParry, 10}}, {{Dodge, 10}, {AntiCrit, 10}, {Parry, 126}}, DODGE, 3},
        {0, {}, {{Parry, 1000}}, ACCRUCY, 2},
        {-1, {{Accuracy, 0}, {Critical, 655}}, {{AntiCrit, 1000}, {Parry, 1000}}, ACCRUCY | CRITICAL, 1},
    };
    for (const auto& [damage, attacker, target, expected, draws] : cases) {
        Battle battle;
        auto& field = battle.Start({{1, attacker}, {11, target}});
        EXPECT_EQ(CheckFightStatus(field, battle[1], battle[11], 0, ACCRUCY | CPP, damage), expected);
        EXPECT_EQ(battle.Draws(), draws);
    }
}

TEST(Harm, HitPointsStopAtTheTopButNotAtZero) {
    Battle battle;
    auto& field = battle.Start({{.id = 1, .hp = 990}, {.id = 11, .hp = 10}});
    // The return value is the change really made, 10 up to the maximum of 1000, although the
    // playback is shown the full 50.
    EXPECT_EQ(ChangeHP(field, battle[1], 50, COST_SRC_TYPE::BUFF), 10);
    EXPECT_EQ(ChangeHP(field, battle[1], 0, COST_SRC_TYPE::BUFF), 0);
    EXPECT_EQ(ChangeHP(field, battle[11], -50, COST_SRC_TYPE::UNIT), -50);
    // A dead unit can't be healed: nothing changes and nothing is shown. The stored -40 remains,
    // while the life bar was told 0.
    EXPECT_EQ(ChangeHP(field, battle[11], 500, COST_SRC_TYPE::BUFF), 0);
    EXPECT_EQ(battle[11].m_nHP, -40);
    EXPECT_THAT(battle.m_playback->m_calls, ElementsAre("enter", "hp 1 50", "hp 11 -50 mask 0", "life 11 0", "die 11"));
}

TEST(Fight, RaisesItsMomentsInOrder) {
    // Effect n runs at moment n and changes nothing.
    std::string buffs = R"(<buff id="1" trig="1" trig_base="100"/>)";
    for (int moment = 6; moment <= 18; ++moment)
        buffs += fmt::format(R"(<effect id="{0}" btid="1" type="21" trig="{0}" round="-1"/>)", moment);
    const auto moments = [&](Fighter attacker, Fighter target) {
        Battle battle(buffs);
        attacker.buffs = target.buffs = {1};
        battle.Start({attacker, target});
        Act(battle);
        return battle.m_playback->Calls("effect");
    };
    // The pairs are unit and moment. Moments 13 and 16 occur in this fight, with its critical hit
    // and parry, and are absent from the next.
    EXPECT_EQ(moments({1, {{Critical, 1000}}}, {11, {{Parry, 1000}}}),
              "1 6 11 8 1 8 1 10 11 10 1 12 11 12 1 13 11 13 11 11 1 11 1 14 1 16 11 14 11 16 1 9 11 9 1 7");
    // Unit 11 dies here, so 18 runs for it and then 17 for its killer. Its own moments 11, 14 and
    // 9 no longer come.
    EXPECT_EQ(moments({1}, {.id = 11, .hp = 1}), "1 6 11 8 1 8 1 10 11 10 1 12 11 12 11 18 1 17 1 11 1 14 1 9 1 7");
}

TEST(Fight, ADodgeIsShownAndLeavesTheMasksAlone) {
    Battle battle;
    battle.Start({{1, {{Accuracy, 0}}}, {11}});
    Act(battle);
    EXPECT_THAT(battle.m_playback->m_calls,
                ElementsAre("attack 1", "hp 11 0 mask 2", "hit 1", "gain 16 0", "restore 1"));
    EXPECT_EQ(battle[11].m_nFightMask, 0);
}

TEST(Fight, HitsEndWithTheMainTarget) {
    Battle battle("", Normal(R"(apply_type="3" apply_require="1" apply_range="2" apply_hits="3" apply_harm="100000")"));
    battle.Start({{1, {}, {3}}, {.id = 14, .hp = 150}, {15}, {.id = 16, .hp = 0}});
    Act(battle);
    // The second hit takes unit 14 from 50 to -50, so the third is dropped and unit 15 has lost 2
    // * 100. The 12 draws are three rolls for two living targets in two hits.
    EXPECT_EQ(battle[15].m_nHP, 800);
    EXPECT_EQ(battle.Draws(), 12) << "the dead take no rolls";
    EXPECT_EQ(battle[15].m_Enemy, nullptr);
    EXPECT_EQ(battle[16].m_Enemy, &battle[1]);
}

TEST(Fight, ASkillWithoutTargetGivesWayToAPlainerOne) {
    constexpr char FRONT_ONLY[] = R"(apply_type="3" apply_require="1" apply_shallow="1")";
    Battle battle("", Skill(3, KUNGFU_TYPE::SUPERTRICK, FRONT_ONLY) + Skill(4, KUNGFU_TYPE::EQUIPMENT, FRONT_ONLY));
    battle.Start({{1, {}, {1, 3, 4}}, {11}});
    Act(battle, ACTION_STRATEGY::SUPER);
    // Neither skill 3 nor skill 4 finds a target in unit 11, so skill 1 is used in their place and
    // takes its usual 100.
    EXPECT_EQ(battle[1].m_activeKungfu->m_nTmplId, 1);
    EXPECT_EQ(battle[11].m_nHP, 900);
}

TEST(Fight, SkillBuffsAreRolledForTheCasterThenForEachTarget) {
    // Side 2 is the caster and side 1 the targets. The rolls are 654 against 0 for the caster, 206
    // against 200 for unit 14 and 116 against 200 for unit 11, so the last alone gets the buff,
    // although it is dead.
    const auto skill = Normal(R"(apply_type="4" apply_require="1" apply_range="11")") +
                       R"(<buff id="3" base="200" side="1"/><buff id="3" base="0" side="2"/>)";
    for (const bool known : {true, false}) {
        Battle battle(known ? BuffWith(3, "", TRIG_KILL) : "", skill);
        battle.Start({{1, {}, {3}}, {.id = 11, .hp = 0}, {14}});
        Act(battle);
        // A buff that is not defined still costs its rolls, so both runs draw alike.
        EXPECT_EQ(battle.Draws(), 3);
        EXPECT_EQ(battle[14].GetBuffById(3), nullptr);
        EXPECT_EQ(battle[11].GetBuffById(3) != nullptr, known);
        EXPECT_EQ(battle.m_playback->Calls("attack"), "");
    }
}

TEST(Fight, AFormulaWithoutAFiniteValueGivesNoHitsButTheActionGoesOn) {
    // The list covers an empty formula, a broken one, an unknown name and divisions by zero. No
    // attack is shown for them, but moment 9, the gain of 7 and the return of the unit still
    // follow.
    for (const std::string formula : {"", "1 +", "$nothing", "1/0", "0/0"}) {
        Battle battle(BuffWith(1, R"(type="21" trig="9" round="1")"),
                      Normal(R"(apply_type="3" apply_require="1" apply_hits="1" apply_harm=")" + formula + '"'));
        battle.Start({{1, {{SuperTrickAdd, 7}}, {3}, {1}}, {11}});
        Act(battle);
        EXPECT_THAT(battle.m_playback->m_calls, ElementsAre("effect 1 1", "gain 16 7", "restore 1")) << formula;
    }
}

TEST(Fight, TheFormulaSeesTheBuffsOfItsOwnCast) {
    Battle battle(
        BuffWith(3, R"(type="0" param="3" operate="1" base="20" trig="1" round="1")"),
        Normal(
            R"(apply_type="3" apply_require="1" apply_hits="2" apply_harm="1000*($phyatk+$intell*$level)+9000*$hit")") +
            R"(<buff id="3" base="1001" side="2"/>)");
    battle.Start({{1, {}, {3}}, {11}});
    Act(battle);
    // The chance of 1001 makes the buff certain, and it adds 20 Intelligence before the formula is
    // evaluated. Two hits of 100 + 20 take 240.
    EXPECT_EQ(battle[11].m_nHP, 760);
}

TEST(Fight, AUnitThatDiesInItsOwnActionFinishesIt) {
    Battle battle(BuffWith(1, R"(type="52" operate="2" base="-1000" trig="6" round="1")"));
    auto& field = battle.Start({{1, {{SuperTrickAdd, 30}}, {1}, {1}}, {11}});
    // Moment 6 comes before the attack, so unit 1 is already dead when it strikes. It still deals
    // its 100 and earns its 30.
    Act(battle);
    EXPECT_FALSE(battle[1].Alive());
    EXPECT_EQ(battle[11].m_nHP, 900);
    EXPECT_EQ(field.Team(TEAM_TYPE::ATTACK).m_nSuper, 30);
}

TEST(Fight, EndlessBuffsEndOnlyTheAction) {
    // The first effect lays its own buff again without end, the second adds another hit with each
    // hit. The harm of -1 heals, so no death can end the series.
    for (const auto* effect : {R"(type="63" param="3" base="1" trig="1" round="1")",
                               R"(type="10" param="1" base="1000" trig="10" round="-1")"}) {
        Battle battle(BuffWith(3, effect),
                      Normal(R"(apply_type="6" apply_require="1" apply_hits="1" apply_harm="-1")") +
                          R"(<buff id="3" base="1001" side="2"/>)");
        auto& field = battle.Start({{1, {{SuperTrickAdd, 30}}, {3}}, {11}});
        Act(battle);
        // The action is broken off before its gain is paid, yet role, opponents and nesting depth
        // are reset. A depth left above zero would count against later buffs.
        EXPECT_EQ(field.Team(TEAM_TYPE::ATTACK).m_nSuper, 0) << effect;
        EXPECT_EQ(battle[1].m_nRole, UNIT_ROLE::NONE);
        EXPECT_TRUE(battle[1].m_tEnemys.empty());
        EXPECT_EQ(field.m_nBuffDepth, 0);
    }
}

}  // namespace
}  // namespace rules
