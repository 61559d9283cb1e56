// Whole battles, draw by draw. The server computes the same lines, so a change here is a change of the protocol.
#include <set>

#include "rules/combat/battle.h"

namespace rules {
namespace {

// Harm is in thousandths of a hit point and a negative one heals. For unit 1, with 147 attack,
// 433.3 gives about 63.7 points before criticals, parries and reductions.
constexpr char KUNGFUS[] = R"xml(<kungfu><group>
    <tmpl id="3" type="3" anima_pos="34" apply_type="3" apply_require="3" apply_range="6" apply_hits="1" apply_harm="$phyatk*433.3"/>
    <tmpl id="4" type="1" prio="2" anima_pos="17" apply_type="3" apply_require="1" apply_range="2" apply_hits="2" apply_harm="$phyatk*900"/>
    <tmpl id="5" type="1" prio="1" anima_pos="34" apply_type="6" apply_require="4" apply_range="11" apply_hits="1" apply_harm="-$phyatk*700"/>
    </group></kungfu><buff id="4" base="600" side="1"/><buff id="5" base="400" side="1"/>)xml";

// The btid ties an effect to its buff. Buff 8 waits for the death of its carrier and then lays
// buff 4 on an opponent, so a death changes the later course as well. Fractional bases such as
// 123.4 are what makes the hit points in the outcomes fractional.
constexpr char BUFFS[] = R"(
    <buff id="4" type="2" trig="1" trig_base="80"/>
    <effect id="41" btid="4" type="54" param="2" operate="2" base="123.4" trig="6" round="3"/>
    <effect id="42" btid="4" type="0" param="4" operate="1" base="-3" trig="1" round="1"/>
    <buff id="5" type="1" trig="1" trig_base="100"/> <effect id="51" btid="5" type="60" param="2" trig="1" round="1"/>
    <buff id="6" type="1" trig="8" trig_base="40"/>
    <effect id="61" btid="6" type="10" param="1" base="500" trig="8" round="4"/>
    <effect id="62" btid="6" type="25" trig="8" round="-1"/>
    <effect id="63" btid="6" type="50" operate="2" base="111" trig="14" round="-1"/>
    <buff id="7" type="1" trig="3" trig_base="100"/>
    <effect id="71" btid="7" type="23" operate="2" base="170" trig="11" round="-1"/>
    <effect id="72" btid="7" type="24" param="-50" base="200" trig="12" round="-1"/>
    <buff id="8" type="1" trig="18" trig_base="100"/> <effect id="81" btid="8" type="64" param="4" base="3" trig="1" round="1"/>)";

// The effect types that the battles above leave out, with conditions on either side.
constexpr char MORE_KUNGFUS[] = R"xml(<kungfu><group>
    <tmpl id="3" type="3" anima_pos="33" apply_type="6" apply_require="4" apply_range="7" apply_hits="1" apply_harm="-$intell*250"/>
    <tmpl id="4" type="1" prio="2" anima_pos="33" apply_type="3" apply_require="13" apply_range="3" apply_hits="2" apply_harm="$intell*800+$level*50"/>
    <tmpl id="5" type="4" anima_pos="17" apply_type="4" apply_require="5" apply_range="11" apply_hits="1" apply_harm=""/>
    <tmpl id="6" type="3" anima_pos="17" apply_type="7" apply_require="0" apply_range="2" apply_hits="1" apply_harm=""/>
    </group></kungfu>
    <buff id="3" base="800" side="2"/><buff id="4" base="600" side="1"/><buff id="5" base="500" side="1"/><buff id="6" base="1000" side="2"/>)xml";

// Buffs also arrive through other buffs: effects 32 and 83 both lay buff 10, which no fighter
// brings. An effectparam ties its condition to the effect named by effecttmplid, with param
// choosing the side that it concerns.
constexpr char MORE_BUFFS[] = R"(
    <buff id="3" type="1" trig="1" trig_base="70"/>
    <effect id="31" btid="3" type="66" base="20" trig="1" round="1" param="1"/>
    <effectparam effecttmplid="31" type="3" value="9"/>
    <effect id="32" btid="3" type="65" base="4" trig="4" round="2" param="10"/>
    <buff id="4" type="2" trig="1" trig_base="100"/>
    <effect id="41" btid="4" type="1" base="-200" operate="2" trig="1" round="1" param="7"/>
    <effect id="42" btid="4" type="53" base="80" operate="2" trig="8" round="1"/>
    <buff id="5" type="2" trig="1" trig_base="100"/>
    <effect id="51" btid="5" type="21" base="-150" trig="12" round="-1" param="7"/>
    <effect id="52" btid="5" type="20" base="100" trig="12" round="-1"/>
    <effectparam effecttmplid="52" type="7" value="600" param="1"/>
    <buff id="6" type="1" trig="1" trig_base="100"/>
    <effect id="61" btid="6" type="11" base="700" trig="8" round="-1" param="1"/>
    <effect id="62" btid="6" type="27" base="300" trig="9" round="-1" param="2"/>
    <effectparam effecttmplid="62" type="8" value="1" param="0"/>
    <buff id="8" type="1" trig="3" trig_base="100"/>
    <effect id="81" btid="8" type="51" base="500" operate="2" trig="18" round="1"/>
    <effect id="82" btid="8" type="52" base="50" operate="2" trig="4" round="-1"/>
    <effectparam effecttmplid="82" type="10" value="4" param="0"/>
    <effect id="83" btid="8" type="63" base="3" trig="5" round="1" param="10"/>
    <buff id="9" type="1" trig="11" trig_base="50"/>
    <effect id="91" btid="9" type="31" base="600" trig="12" round="-1" param="4"/>
    <effect id="92" btid="9" type="24" base="100" trig="13" round="-1" param="0"/>
    <effectparam effecttmplid="92" type="5" value="2" param="0"/>
    <buff id="10" type="2" trig="1" trig_base="100"/>
    <effect id="101" btid="10" type="0" base="15" operate="1" trig="1" round="1" param="2"/>
    <effect id="102" btid="10" type="60" trig="7" round="1" param="2"/>)";

// Four fighters a side, with supers, talents and buffs that fire at every kind of moment.
void AddFighters(Battle& battle) {
    // Ids up to 6 attack and those from 11 on defend. The last digit is the position, so position
    // 3 is empty among the attackers and positions 1 and 4 among the defenders.
    for (const int32_t id : {1, 2, 4, 5, 12, 13, 15, 16}) {
        // Attack and speed follow from the id, so the fighters differ without a table. Unit 12
        // gets 140 + 2 * 7 = 154 attack and speed 0, unit 15 gets 140 and speed 3.
        const std::map<FightAttr, double> attrs = {{PhysicAtk, 140 + id % 5 * 7},
                                                   {Speed, id % 4},
                                                   {SuperTrickAdd, 35},
                                                   {Critical, 200},
                                                   {CritTimes, 500},
                                                   {Parry, 150},
                                                   {ParryTimes, 333},
                                                   {Dodge, 80},
                                                   {PhysicReduce, 55}};
        // Odd ids bring skill 1 and even ones skill 3. Units 2 and 12 add the healing skill 5, the
        // others skill 4. The remainder by three picks the buff: 7 for units 1, 4, 13 and 16, 8
        // for units 2 and 5, 6 for units 12 and 15.
        battle.m_start.m_tUnitRecords.push_back(
            Battle::Record({id, attrs, {id % 2 ? 1 : 3, id % 10 == 2 ? 5 : 4}, {6 + id % 3}}));
    }
}

TEST(PinnedBattles, TakeTheSameCourseFromTheSameSeed) {
    // An outcome starts with the winning side and the round. The pairs at the end are units and
    // their hit points, keyed by position * 16, plus 1 for the defence: 49 is unit 13, the sole
    // survivor of the first battle. All digits of the doubles are compared, so even a sum taken in
    // another order can break a line.
    const std::pair<int32_t, const char*> cases[] = {
        {1000,
         "2 5 406 16:-120 32:-52.460000000000093 33:-14.322000000000031 49:232.38200000000012 64:-46.562000000000012 "
         "80:-26.850000000000023 81:-39.775000000000091 97:-124.99000000000001"},
        {-7,
         "2 5 409 16:-131.25 32:-23.360000000000014 33:341.49580000000014 49:639.77999999999997 64:-7.7798000000000229 "
         "80:-112.6099999999999 81:-123.80740000000002 97:-102.53120000000001"},
        {424242,
         "1 6 408 16:314.06999999999988 32:-19.92999999999995 33:-37.730800000000045 49:-116.79660000000001 "
         "64:-34.209999999999923 80:-161.06000000000006 81:-118.10000000000002 97:-19.789999999999964"},
    };
    // One battle serves all seeds, and the seed is the one input that changes. This also checks
    // that a computation leaves nothing behind that would alter the next.
    Battle battle(BUFFS, KUNGFUS);
    AddFighters(battle);
    for (const auto& [seed, outcome] : cases) {
        battle.m_start.m_fieldPolicy.m_nRandSeed = seed;
        EXPECT_EQ(DescribeOutcome(*battle.m_sim->Compute(battle.m_start)), outcome);
    }
}

// Like the lines above, these were also worked out by a second, separate reading of the rules.
TEST(PinnedBattles, EveryKindOfEffectPlaysItsPart) {
    // The 1250 is a full maximum of 1000 raised by the terrain, so in these battles units 1 and 2
    // end unhurt or fully healed.
    const std::pair<int32_t, const char*> cases[] = {
        {1000, "1 21 658 16:1250 17:-211 32:1250 49:-156 64:-226 81:-81 96:95 97:-62"},
        {77, "1 18 557 16:1250 17:-37 32:1250 49:-241.5 64:-110 81:-49 96:404.5 97:-23"},
        {-123456, "1 20 609 16:1250 17:-356 32:1250 49:-73 64:-125 81:-9 96:-116 97:-86"},
    };
    // The lists after the attributes are the skills and the buffs. Units 4 and 16 bring no buff.
    const Fighter fighters[] = {
        {1, {{Intelligence, 120}, {Speed, 2}}, {3, 4}, {8}},
        {2, {{Speed, 3}, {Critical, 300}}, {1, 2}, {9}},
        {4, {{Speed, 1}, {Parry, 200}}, {6, 1, 4}},
        {6, {{Speed, 4}, {Dodge, 100}}, {5, 1}, {8, 9}},
        {11, {{Speed, 2}, {PhysicReduce, 100}}, {1, 2}, {9}},
        {13, {{Intelligence, 150}, {Speed, 3}}, {3}, {8}},
        {15, {{ParryTimes, 500}, {Parry, 250}}, {6, 1}, {9}},
        {16, {{Speed, 1}, {Critical, 200}, {CritTimes, 600}}, {5, 1, 2}},
    };
    Battle battle(MORE_BUFFS, MORE_KUNGFUS);
    auto& policy = battle.m_start.m_fieldPolicy;
    // The source 0x21 selects terrain 1, for which an adaptation of 1 scales by 1.25. At 100 a
    // cast, the attackers can afford one super at the start and the defenders two.
    policy.m_nSource = 0x21, policy.m_nAtkInitSuper = 100, policy.m_nDefInitSuper = 200;
    // The copy is needed because the table is constant and the attack is added to each fighter
    // here.
    for (auto fighter : fighters) {
        fighter.attrs[PhysicAtk] = 260;
        auto& record = battle.m_start.m_tUnitRecords.emplace_back(Battle::Record(fighter));
        // A Fighter has no field for the adaptation, so it is set on the finished record. The
        // reference is valid until the next record is appended, which may move them all.
        record.m_nAdapt = 1;
    }
    for (const auto& [seed, outcome] : cases) {
        policy.m_nRandSeed = seed;
        EXPECT_EQ(DescribeOutcome(*battle.m_sim->Compute(battle.m_start)), outcome);
    }
}

int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    // The search goes on one character after the last match, so overlapping matches count too. In
    // "ask 2;ask 1;" the part "ask " is found twice.
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Whether some unit began its attack while another's action, begun before, had not yet ended.
bool ActionsOverlap(const std::vector<std::string>& calls) {
    // Holds the units between their attack and their restore. The calls "attack 4", "attack 2"
    // overlap, while "attack 4", "restore 4", "attack 2" do not.
    std::set<std::string> acting;
    for (const auto& call : calls) {
        if (call.starts_with("attack ")) {
            // A unit that attacks again while it is still in the set is no overlap, since that is
            // not another's action.
            if (!acting.empty() && !acting.contains(call.substr(7))) return true;
            acting.insert(call.substr(7));
        } else if (call.starts_with("restore ")) {
            acting.erase(call.substr(8));
        }
    }
    return false;
}

// Shown, the same fighters take another course, since the actions of a group overlap.
TEST(PinnedBattles, AShownBattleRunsToItsEndThroughThePlayback) {
    // The fields are the way of playing, the outcome, the order of the supers and the text that
    // closes the battle. Among the attackers of the scripted battle, just 5 and 1 cast, the two
    // positions that the answers name.
    const std::tuple<PLAY_TYPE, const char*, const char*, const char*> cases[] = {
        // Computed from the same seed, this battle is lost in round 5.
        {PLAY_TYPE::PLAY_RECORD,
         "1 4 334 16:939 32:805.56000000000006 33:-42 49:-158.38600000000002 64:80.530599999999879 "
         "80:-96.764399999999966 81:-3 97:-28.75",
         "5 4 1 16 2 13 12 5 4 1", "result;"},
        {PLAY_TYPE::PREGEN_PLAY,
         "2 4 374 16:-47.600000000000023 32:-83.53000000000003 33:420.63620000000014 49:401.34040000000005 "
         "64:-116.20999999999998 80:-66.259999999999991 81:-144.99900000000002 97:-112.18980000000003",
         "5 1 16 1 15 5 13 1 12 13", "called;"},
    };
    for (const auto& [type, outcome, supers, end] : cases) {
        Battle battle(BUFFS, KUNGFUS);
        AddFighters(battle);
        battle.m_start.m_fieldPolicy.m_nAtkInitSuper = 100;
        // The callback is set in both cases, but the played record must end with its result all
        // the same.
        battle.m_endCallBack = [&] { battle.m_told += "called;"; };
        // Waits of 20 frames stretch the actions enough for the members of a group to overlap,
        // which is checked at the end.
        battle.m_playback->m_framesPerWait = 20;
        auto& field = battle.Start({}, type);

        // The tutorial answers each wait a few frames later, now and then with a super.
        int asked = 0;
        std::optional<int> answerAt;
        // The frame limit turns a battle that stalls into a failed expectation instead of an
        // endless loop.
        for (int frame = 0; frame < 100'000 && !battle.m_told.ends_with(end); ++frame) {
            battle.Step();
            const int asks = Occurrences(battle.m_told, "ask ");
            // A pending answer is not moved by further questions: one that comes up in frame 100
            // is answered in frame 107, whatever is asked in between.
            if (asks > asked && !answerAt) answerAt = frame + 7;
            if (answerAt && frame == *answerAt) {
                // Zero goes on without a super. The answers repeat in fours: none, position 5,
                // none, position 1.
                field.SetStrategy(std::array{0, 5, 0, 1}[asked % 4]);
                ++asked, answerAt.reset();
            }
        }
        EXPECT_TRUE(battle.m_told.ends_with(end)) << battle.m_told;
        // The outcome is read from the field that was played, where the tests above describe the
        // result of a computation.
        EXPECT_EQ(DescribeOutcome(field), outcome);
        EXPECT_TRUE(ActionsOverlap(battle.m_playback->m_calls));
        EXPECT_EQ(battle.m_playback->Calls("ready"), supers);
        if (type == PLAY_TYPE::PREGEN_PLAY) {
            // A played record is not held to this. For the scripted battle it proves that waiting
            // and resuming really took place.
            EXPECT_GT(asked, 10);
        }
    }
}

}  // namespace
}  // namespace rules
