/*
 * Drives whole battles through a CombatField and checks their setup, their order of actions and
 * their end. Start builds the field from fighters or from records put there before, after which
 * Step advances a shown battle frame by frame and PlayOut carries it to its end. What happened is
 * read from the calls kept by the playback and from the text in m_told, while some tests also cast
 * supers or answer questions between frames.
 */
#include "base/script_error.h"
#include "rules/combat/action.h"
#include "rules/combat/battle.h"

namespace rules {
namespace {

using enum PLAY_TYPE;
using testing::ElementsAre;

TEST(CombatField, TerrainScalesAttributesAndHitPoints) {
    // A unit's adaptation holds one hex digit per terrain, lowest first. In 0x12019 terrain 2
    // finds 1, which scales by 1.25, terrain 4 finds 2, which halves, and terrain 1 finds 9, which
    // changes nothing. Terrain 5 stays unscaled too. A unit at full strength rises with its
    // maximum, a wounded one keeps its 600, and neither may exceed the new maximum.
    const struct {
        uint8_t terrain;
        double hp, maxAfter, hpAfter;
    } cases[] = {{2, 1000, 1250, 1250}, {2, 600, 1250, 600},   {4, 1000, 500, 500},
                 {4, 600, 500, 500},    {1, 1000, 1000, 1000}, {5, 1200, 1000, 1000}};
    for (const auto& [terrain, hp, maxAfter, hpAfter] : cases) {
        Battle battle;
        battle.m_start.m_fieldPolicy.m_nSource = terrain;
        battle.m_start.m_tUnitRecords = {Battle::Record({.id = 1, .hp = hp})};
        battle.m_start.m_tUnitRecords[0].m_nAdapt = 0x12019;
        // An empty list of fighters keeps the record added above.
        battle.Start({});
        EXPECT_EQ(battle[1].Attr(MaxHP), maxAfter);
        EXPECT_EQ(battle[1].Attr(PhysicAtk), maxAfter / 10);
        EXPECT_EQ(battle[1].m_nHP, hpAfter);
    }
}

TEST(CombatField, UnpacksItsSource) {
    Battle battle;
    auto& field = battle.Start({});
    field.m_fieldStrategy.combatRecord.m_nSource = 3 << 12 | 4 << 4 | 2;
    EXPECT_EQ(field.GetFieldType(), TERRAIN_TYPE::MOUNTAIN);
    EXPECT_EQ(field.GetCombatSource(), COMBAT_SOURCE::ARENA);
    EXPECT_EQ(field.GetFailHint(), 3);
}

TEST(CombatField, ReportsTheSameEndComputedOrShown) {
    const std::map<FightAttr, double> harmless = {{PhysicAtk, 0}};
    // The report gives the winning side and the round. At 100 damage a round, 1000 hit points last
    // ten rounds, and the side that moves first wins. Round 31 is still fought, so 3100 hit points
    // run out just in time, but if both sides stand after it, the defence wins.
    const std::pair<std::vector<Fighter>, const char*> cases[] = {
        {{{1}}, "report 1 1;"},
        {{}, "report 2 1;"},
        {{{1}, {11}}, "report 1 10;"},
        {{{1}, {11, {{Speed, 1}}}}, "report 2 10;"},
        {{{1, harmless}, {11, harmless}}, "report 2 31;"},
        {{{1}, {11, {{PhysicAtk, 0}, {MaxHP, 3100}}}}, "report 1 31;"},
    };
    for (const auto& [fighters, report] : cases) {
        for (const auto type : {AUTO_RECORD, MANUAL_PLAY}) {
            Battle battle;
            battle.Start(fighters, type);
            battle.PlayOut();
            // The end is told with a delay, so the shown battle needs these frames before its
            // report can be compared.
            battle.Step(120);
            EXPECT_EQ(battle.m_told, report);
        }
    }
}

TEST(CombatField, WhatFollowsTheEndComesASecondLater) {
    // The callback counts for the scripted battle alone: a played record shows its result even if
    // one is set.
    for (const auto& [type, callsBack, expected] :
         {std::tuple(PLAY_RECORD, true, "result;"), {PREGEN_PLAY, true, "called;"}, {PREGEN_PLAY, false, "leave;"}}) {
        Battle battle;
        if (callsBack) battle.m_endCallBack = [&] { battle.m_told += "called;"; };
        battle.Start({}, type);
        battle.PlayOut();
        battle.Step(59);
        EXPECT_EQ(battle.m_told, "");
        battle.Step(200);
        EXPECT_EQ(battle.m_told, expected);
    }
}

TEST(CombatField, ABuffThatLaysItselfFailsAComputedBattleButCannotStallAShownOne) {
    // Buff 2 lays itself again the moment it is laid, so without a limit the nesting would not
    // end. The three moments lie outside any unit's action.
    for (const auto moment : {TRIG_BEFORE_FIELD, TRIG_BEFORE_BIG_ROUND, TRIG_AFTER_BIG_ROUND}) {
        const auto buffs =
            BuffWith(1, fmt::format(R"(type="63" param="2" trig="{}" round="-1")", static_cast<int>(moment))) +
            BuffWith(2, R"(type="63" param="2" trig="1" round="1")");
        const std::vector<Fighter> fighters = {{.id = 1, .buffs = {1}}, {.id = 11, .hp = 150}};
        // A computed battle is carried out within Start, so the error surfaces there.
        EXPECT_THROW(Battle(buffs).Start(fighters, AUTO_RECORD), base::ScriptError);

        int errors = 0;
        const base::ScriptErrorHandler handler([&](const base::ScriptError&) { ++errors; });
        Battle shown(buffs);
        shown.Start(fighters);
        shown.PlayOut();
        // The battle still takes its normal course: 150 hit points last two rounds at 100 a hit.
        EXPECT_EQ(shown.m_told, "report 1 2;");
        EXPECT_GT(errors, 0);
    }
}

TEST(Rounds, MembersOfAGroupOverlapAndGroupsDoNot) {
    Battle battle;
    battle.m_playback->m_framesPerWait = 20;
    battle.Start({{2, {{Speed, 120}}}, {15, {{Speed, 120}}}, {4, {{Speed, 120}}}, {11, {{Speed, 90}}}});
    std::string starts;
    for (int frame = 1; frame <= 215; ++frame) {
        // Clearing the calls before the step ties an attack to the frame in which it began.
        battle.m_playback->m_calls.clear();
        battle.Step();
        if (const auto unit = battle.m_playback->Calls("attack"); !unit.empty())
            starts += fmt::format("{}@{} ", unit, frame);
    }
    // An action takes 60 frames; a group follows at the fifth frame after the last has ended.
    EXPECT_EQ(starts, "4@20 2@49 15@114 11@143 4@208 ");
}

TEST(Rounds, AMemberKilledBeforeItsStartDoesNotAct) {
    Battle battle;
    battle.Start({{1}, {2}, {11}});
    battle.Step(2);
    // Unit 2 goes first, so unit 1 is still waiting. Its hit points are set directly, which leaves
    // the check at its start as the thing that stops it.
    battle[1].m_nHP = 0;
    battle.Step(60);
    EXPECT_EQ(battle.m_playback->Calls("attack").substr(0, 4), "2 11");
}

TEST(Supers, AutomaticChoiceGoesRoundRobinAndTheLastCastRunsFirst) {
    Battle battle;
    battle.m_start.m_fieldPolicy.m_nAtkInitSuper = 250;
    auto& field = battle.Start({{1, {}, {2}}, {2, {}, {2}}, {3, {}, {2}}, {.id = 4, .kungfus = {2}, .hp = 0}});
    auto& team = field.Team(TEAM_TYPE::ATTACK);
    CalculateStrategy(field, team);
    // Two casts at 100 each leave 50 of 250. Unit 3 casts first and unit 2 second, so unit 2 is at
    // the front. The dead unit 4 moves to the back of the rotation without paying.
    EXPECT_EQ(team.m_nSuper, 50);
    EXPECT_EQ(field.m_tActionList.front().actUnit->m_nID, 2);
    EXPECT_THAT(Ids(team.m_tSuperPrio), ElementsAre(1, 4, 3, 2));

    team.m_nSuper = 300;
    CalculateStrategy(field, team);
    EXPECT_EQ(battle.m_playback->Calls("ready"), "3 2 1") << "each casts once a round";
    EXPECT_EQ(team.m_nSuper, 200);
}

TEST(Supers, ACastByHandIsTheNextGroupAfterThatOfTheDefence) {
    Battle battle;
    battle.m_start.m_fieldPolicy.m_nAtkInitSuper = 150;
    battle.m_start.m_fieldPolicy.m_nDefInitSuper = 100;
    auto& field = battle.Start({{1, {}, {1, 2}}, {2, {}, {1, 2}}, {11, {}, {1, 2}}});
    battle.Step();
    // One of the four calls succeeds: position 5 is empty, unit 1 can't cast twice, and the 50
    // left don't pay for unit 2.
    for (const int32_t pos : {5, 1, 1, 2}) field.CastSuper(pos);
    EXPECT_EQ(field.Team(TEAM_TYPE::ATTACK).m_nSuper, 50);
    while (field.m_nRound == 1) battle.Step();
    // Unit 11 casts by itself and comes before unit 1's super, then takes its ordinary turn last.
    EXPECT_EQ(battle.m_playback->Calls("attack"), "2 1 11 1 11");
    EXPECT_EQ(battle.m_playback->Calls("unready"), "11 1");
    EXPECT_EQ(battle[1].m_nSuperStatus, SUPER_STATUS::NORMAL);
}

TEST(Supers, OneAnswerResumesEveryWaitingActionOfAScriptedBattle) {
    Battle battle;
    battle.m_start.m_fieldPolicy.m_nAtkInitSuper = 300;
    auto& field = battle.Start({{1, {}, {1, 2}}, {2, {}, {1, 2}}, {11}}, PREGEN_PLAY);
    // Nobody has asked yet, so this answer is lost: unit 2 does not appear among the casts below.
    field.SetStrategy(2);
    battle.Step(600);
    EXPECT_EQ(battle.m_told, "ask 2;ask 1;");
    field.SetStrategy(1);
    EXPECT_EQ(battle.m_playback->Calls("restore"), "2 1");
    // Zero declines a super, so the cast of unit 1 remains the sole one until the end.
    for (int frame = 0; frame < 3000; ++frame) battle.Step(), field.SetStrategy(0);
    EXPECT_EQ(battle.m_playback->Calls("ready"), "1");
    EXPECT_TRUE(battle.m_told.ends_with("leave;"));
}

TEST(CombatField, AnAbandonedBattleStandsStill) {
    for (const int frames : {0, 2}) {
        Battle battle;
        auto& field = battle.Start({{1}, {2}, {11}});
        battle.Step(frames);
        field.Abandon();
        // Even a direct request for the result stays silent after the battle was abandoned.
        field.ShowResult();
        const auto calls = battle.m_playback->m_calls;
        battle.Step(200);
        EXPECT_EQ(battle.m_playback->m_calls, calls);
        EXPECT_EQ(battle.m_told, "");
    }
}

}  // namespace
}  // namespace rules
