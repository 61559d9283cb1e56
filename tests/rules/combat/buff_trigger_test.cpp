/*
 * Checks when buffs fire, how often their effects run and what removal or stacking leaves behind.
 * A Carrier is a battle whose unit 1 has its buffs linked but has not been stepped, so a test
 * raises each moment by hand. Most effects add 1 to Speed per run, which makes Speed a counter,
 * and Draws tells how often a buff's chance was rolled. A buff has to fire before its effects are
 * linked to their own moment.
 */
#include "rules/combat/battle.h"
#include "rules/combat/buff_triggers.h"

namespace rules {
namespace {

// Adds 1 to the carrier's Speed at each run.
std::string Quicken(BUFF_TRIG moment, int32_t runs) {
    return fmt::format(R"(type="0" param="4" operate="1" base="1" trig="{}" round="{}")", static_cast<int>(moment),
                       runs);
}

// Unit 11 is there as the opponent. Applying the buffs in the constructor already fires those with
// the moment TRIG_RIGHTNOW.
struct Carrier : Battle {
    explicit Carrier(std::string_view xml, std::vector<int32_t> buffs = {1}) : Battle(xml) {
        ApplyBuffBeforeCombat(Start({{.id = 1, .buffs = std::move(buffs)}, {11}}));
    }

    CombatUnit& Unit() { return (*this)[1]; }
    // The carrier's Speed afterwards.
    double Raise(BUFF_TRIG moment, int times = 1) {
        while (times-- > 0) TrigUnitBuff(*m_field, moment, Unit());
        return Unit().Attr(Speed);
    }
    // Takes the first buff linked to the moment, so there has to be one.
    void Remove(BUFF_TRIG moment) { RemoveBuff(*m_field, Unit(), *Unit().m_tBuffLinks[moment].front()); }
};

TEST(BuffTriggers, AnEffectRunsAsOftenAsItsCountSays) {
    // A count of -1 runs without end, and 2 runs twice and then leaves the list. Counts of 0 and
    // -2 do not run but stay listed.
    for (const auto& [runs, speed, listed] : {std::tuple(-1, 5, 1u), {2, 2, 0u}, {0, 0, 1u}, {-2, 0, 1u}}) {
        Carrier carrier(BuffWith(1, Quicken(TRIG_KILL, runs), TRIG_KILL));
        EXPECT_EQ(carrier.Raise(TRIG_KILL, 5), speed);
        EXPECT_EQ(carrier.Unit().m_tEffectLinks[TRIG_KILL].size(), listed);
        EXPECT_EQ(carrier.Draws(), 1) << "a fired buff rolls no more";
    }
}

TEST(BuffTriggers, ABuffFiresAtOrBelowItsRate) {
    // The first two draws are 66 and 21.
    for (const auto& [rate, draws] : {std::pair(66, 1), {65, 2}, {0, 3}}) {
        Carrier carrier(fmt::format(R"(<buff id="1" trig="17" trig_base="{}"/>)", rate));
        carrier.Raise(TRIG_KILL, 3);
        EXPECT_EQ(carrier.Draws(), draws);
    }
}

TEST(BuffTriggers, TheDeadRunEffectsOnlyAtDeathAndKill) {
    Carrier carrier(BuffWith(1, Quicken(TRIG_AFTER_HARM, 1)) + BuffWith(2, Quicken(TRIG_RIGHTNOW, 1), TRIG_DEAD),
                    {1, 2});
    // The first buff has already fired, so its effect is waiting; with no HP left, the raise uses
    // up its one run without adding Speed.
    carrier.Unit().m_nHP = 0;
    EXPECT_EQ(carrier.Raise(TRIG_AFTER_HARM), 0);
    EXPECT_TRUE(carrier.Unit().m_tEffectLinks[TRIG_AFTER_HARM].empty()) << "the run is lost";
    // The pass over both teams skips the dead unit and leaves its buff unspent, so the direct
    // raise below can still fire it.
    TrigBothTeams(*carrier.m_field, TRIG_DEAD);
    EXPECT_EQ(carrier.Unit().Attr(Speed), 0);
    EXPECT_EQ(carrier.Raise(TRIG_DEAD), 1);
}

TEST(BuffTriggers, AfterARemovalOnlyEffectsWithRunsLeftRunAgain) {
    for (const auto& [moment, runs, again] :
         {std::tuple(TRIG_KILL, 1, 0), {TRIG_KILL, 3, 2}, {TRIG_RIGHTNOW, 1, 0}, {TRIG_RIGHTNOW, 2, 1}}) {
        Carrier carrier(BuffWith(1, Quicken(moment, runs), TRIG_KILL));
        EXPECT_EQ(carrier.Raise(TRIG_KILL), 1);
        carrier.Remove(TRIG_KILL);
        // The buff stays linked after the first removal, but there is nothing left to undo, so the
        // playback hears of it once.
        carrier.Remove(TRIG_KILL);
        EXPECT_EQ(carrier.m_playback->Calls("effect"), "1 1 1 1 undone");
        EXPECT_EQ(carrier.Raise(TRIG_KILL, 5), again);
        // One roll before the removal and one after it, since a removed buff has to fire anew.
        EXPECT_EQ(carrier.Draws(), 2);
    }
}

TEST(BuffTriggers, TheWalkIsNotAdjustedForLinksThatAHandlerTookOut) {
    // Effect 2 removes the debuff before it, so effect 3 slips into its place and is passed over once.
    Carrier carrier(BuffWith(1, R"(type="21" trig="17" round="-1")", TRIG_RIGHTNOW, 2) +
                        BuffWith(2, R"(type="60" param="2" trig="17" round="-1")") +
                        BuffWith(3, Quicken(TRIG_KILL, -1)),
                    {1, 2, 3});
    // The walk stands at index 1 when the list shrinks from three to two, so index 2 is past the
    // end. The next pass starts with effects 2 and 3 and reaches both.
    EXPECT_EQ(carrier.Raise(TRIG_KILL), 0);
    EXPECT_EQ(carrier.Raise(TRIG_KILL), 1);
}

TEST(BuffTriggers, ABuffLaidDuringAPassIsMetInThatPass) {
    // Buff 1 fires on a kill and lays buff 2, which waits for the same moment and joins the list
    // while it is being walked.
    Carrier carrier(BuffWith(1, R"(type="63" param="2" base="1" trig="1" round="1")", TRIG_KILL) +
                    BuffWith(2, Quicken(TRIG_KILL, 1), TRIG_KILL));
    EXPECT_EQ(carrier.Raise(TRIG_KILL), 1);
}

TEST(BuffTriggers, OnlyARegisteredBuffStacks) {
    Carrier carrier(R"(<buff id="1" trig="1" trig_base="100" stacktype="2" stacklimit="5"/><effect id="1" btid="1" )" +
                    Quicken(TRIG_RIGHTNOW, -1) + "/>");
    auto& unit = carrier.Unit();
    // Linking the same instance again adds no link; the unregistered creation below is a new
    // instance and makes the second.
    AddBuffToLink(*carrier.m_field, unit, unit, unit.m_tBuffs[0]);
    AddCombatUnitBuff(*carrier.m_field, unit, unit, 1, 1);
    EXPECT_EQ(unit.m_tBuffLinks[TRIG_RIGHTNOW].size(), 2u);

    // Once registered, the buff takes up the next creation as a stack: the links stay at two while
    // Speed still rises.
    carrier.m_sim->m_buffs.AddBuff(unit.m_tBuffs[0]);
    AddCombatUnitBuff(*carrier.m_field, unit, unit, 1, 1);
    EXPECT_EQ(unit.m_tBuffLinks[TRIG_RIGHTNOW].size(), 2u);
    EXPECT_EQ(unit.Attr(Speed), 3);
}

}  // namespace
}  // namespace rules
