/*
 * Runs single buff effects on a prepared fight and checks what they change: hit points, damage
 * corrections, attributes, hits, opponents, buffs and chances. A Scene lays buff 1, its Run raises
 * the moment that the effect waits for, and Undo removes the buff, so the state after a run and
 * the state after the removal can be told apart. The generator is reseeded once the scene is laid
 * out, which fixes both the rolls and their number. The last test calls the condition check
 * directly, without a run.
 */
#include "rules/combat/battle.h"
#include "rules/combat/buff_handle.h"
#include "rules/combat/buff_triggers.h"

namespace rules {
namespace {

using testing::ElementsAre;

// Unit 1 carries effect 1, laid by unit 2, and is in a fight with 14, 16 and 12, as attacker and as defender.
struct Scene : Battle {
    // The moment and the round are appended to the effect's own text, so a test must not give a
    // trig itself. The 17 has to match the TRIG_KILL that Run raises, or the effect would stay
    // silent.
    explicit Scene(const std::string& effect, const std::string& more = "")
        : Battle(BuffWith(1, effect + R"( trig="17" round="-1")") + more) {
        m_start.m_fieldPolicy.m_nSource = 0x40;
        auto& field = Start({{.id = 1, .attrs = {{Speed, 50}}, .hp = 300},
                             {2, {{Intelligence, 400}}},
                             {11},
                             {12},
                             {.id = 13, .hp = 0},
                             {.id = 14, .attrs = {{Speed, 10}}, .hp = 555},
                             {16}});
        // Unit 2 lays the buff and has Intelligence 400, so an effect that measures the caster can
        // be told from one that measures the carrier. In type 54, 250 per thousand of 400 gives
        // the 100 points by which the carrier moves from 300 to 400 or to 200.
        AddCombatUnitBuff(field, (*this)[2], Unit(), 1, 1);
        // Seeding after the setup makes a test's first roll the first of the sequence, 654 of
        // 1000. A roll must lie below its chance, so 655 succeeds and 654 fails, as the two cases
        // of type 31 show.
        m_sim->m_random.Seed(1000);
        Unit().m_Enemy = &(*this)[14];
        Unit().m_tEnemys = {&(*this)[14], &(*this)[16], &(*this)[12]};
        Unit().m_nRole = UNIT_ROLE::ATTACK | UNIT_ROLE::DEFENCE;
        Unit().m_nStrategy = ACTION_STRATEGY::NORMAL;
        Unit().m_nLastDamage = 300;
        // The two hits differ widely so that a test can see which one an added hit is derived
        // from.
        Unit().m_tHits = {2000, 7};
    }

    CombatUnit& Unit() { return (*this)[1]; }
    void Run() { TrigUnitBuff(*m_field, TRIG_KILL, Unit()); }
    // Takes the first buff linked under TRIG_RIGHTNOW. The list must not be empty, and buff 1 must
    // come first in it, even when a test lays a second buff.
    void Undo() { RemoveBuff(*m_field, Unit(), *Unit().m_tBuffLinks[TRIG_RIGHTNOW].front()); }
    bool Shown() const { return m_playback->Calls("effect").starts_with("1 1"); }
};

std::string Condition(EFFECT_PARAMTYPE type, double value, std::string_view side = R"(param="0")") {
    return fmt::format(R"(<effectparam effecttmplid="1" type="{}" value="{}" {}/>)", static_cast<int>(type), value,
                       side);
}

TEST(Effects, ChangeHitPoints) {
    // With operate 2 the base is a share per thousand: 500 of 300 is 150, and 555 - 150 = 405.
    // Type 23 leaves the opponent at least one point, so 555 of 555 ends at 1. For type 27 the
    // Speeds 50 and 10 differ by 40, half of which is 20. Type 51 stops at the maximum of 1000.
    const struct {
        const char* effect;
        double carrier, opponent;
        bool shown = true;
    } cases[] = {
        {R"(type="23" operate="2" base="500")", 300, 405},
        {R"(type="23" base="555")", 300, 1},
        {R"(type="23" base="0")", 300, 555, false},
        {R"(type="27" param="4" base="500")", 300, 535, false},
        {R"(type="27" param="1" base="500")", 300, 555, false},
        {R"(type="50" operate="2" base="100")", 330, 555},
        {R"(type="50" operate="1" base="100")", 300, 555},
        {R"(type="51" operate="1" base="200")", 200, 555},
        {R"(type="51" operate="2" base="1500")", 1000, 555},
        {R"(type="51" base="5")", 305, 555},
        {R"(type="52" operate="2" base="-50.5")", 249.5, 555},
        {R"(type="52" operate="1" base="50")", 300, 555, false},
        {R"(type="53" operate="2" base="100")", 300, 499.5},
        {R"(type="54" param="3" operate="1" base="250")", 400, 555},
        {R"(type="54" param="3" base="250")", 200, 555},
        {R"(type="54" param="20" base="250")", 300, 555},
        {R"(type="93" base="1")", 300, 555, false},
    };
    for (const auto& [effect, carrier, opponent, shown] : cases) {
        SCOPED_TRACE(effect);
        Scene scene(effect);
        scene.Run();
        EXPECT_EQ(scene.Shown(), shown);
        // The removal comes before the hit points are compared, so the expected values include
        // whatever it does to them.
        scene.Undo();
        EXPECT_EQ(scene[1].m_nHP, carrier);
        EXPECT_EQ(scene[14].m_nHP, opponent);
    }
}

TEST(Effects, CorrectDamage) {
    // The count of draws is part of the expectation, because one more or one fewer would shift the
    // later rolls of a battle. In the random case of type 24, -34 lies 66 above the param of -100,
    // and a negative base gives the param without a draw.
    const struct {
        const char* effect;
        std::map<int32_t, double> corrections;  // After one run and the removal.
        int64_t draws = 0;
        std::string conditions;
    } cases[] = {
        {R"(type="20" base="10")",
         {{14, 20}},
         0,
         Condition(EFFECT_PARAMTYPE::TYPE_LEFT_HP, 600, "") + Condition(EFFECT_PARAMTYPE::TYPE_ROLE, 9)},
        {R"(type="21" param="35" base="10")", {{12, 20}, {16, 20}}},
        {R"(type="24" param="-100" base="100.9")", {{1, -34}}, 1},
        {R"(type="24" param="5" base="0")", {{1, 5}}, 1},
        {R"(type="24" param="5" base="-0.5")", {{1, 5}}},
        {R"(type="24" base="100")", {}},
        {R"(type="25" base="10")", {{11, 10}}},
        {R"(type="31" param="4" base="655")", {{1, 655}}, 1},
        {R"(type="31" param="4" base="654")", {}, 1},
        {R"(type="31" param="2" base="1000")", {}},
    };
    for (const auto& [effect, corrections, draws, conditions] : cases) {
        SCOPED_TRACE(effect);
        Scene scene(effect, conditions);
        scene.Run();
        scene.Undo();
        std::map<int32_t, double> found;
        // Units without a correction stay out of the map, so a correction on the wrong unit fails
        // the comparison just as a missing one does.
        for (const int32_t id : {1, 11, 12, 13, 14, 16})
            if (scene[id].m_nCorrectTimes != 0) found[id] = scene[id].m_nCorrectTimes;
        EXPECT_EQ(found, corrections);
        EXPECT_EQ(scene.Draws(), draws);
    }
}

TEST(Effects, AttributeChangesAddUpButOnlyOneIsTakenBack) {
    // Shares are not taken of the 120 set below: 10 is added per run, giving 150, where a tenth of
    // 120 would give 156. The removal takes back one run's worth, so 150 becomes 140, and 105
    // becomes 110 for the flat -5.
    for (const auto& [effect, thrice, removed] : {std::tuple(R"(type="0" param="2" operate="2" base="100")", 150, 140),
                                                  {R"(type="1" param="2" operate="1" base="-5")", 105, 110},
                                                  {R"(type="0" param="2" base="5")", 0, 0},
                                                  {R"(type="0" operate="1" base="5")", 120, 120}}) {
        Scene scene(effect);
        scene[1].m_cmbtAttr[PhysicAtk] = 120;
        scene.Run(), scene.Run(), scene.Run();
        EXPECT_EQ(scene[1].Attr(PhysicAtk), thrice);
        scene.Undo();
        EXPECT_EQ(scene[1].Attr(PhysicAtk), removed);
    }
}

TEST(Effects, LengthenTheAction) {
    // Both added hits are 500 per thousand of the first hit, 2000, and not of the last, 7.
    Scene normal(R"(type="10" param="2" base="500")");
    normal.Run();
    EXPECT_THAT(normal[1].m_tHits, ElementsAre(2000, 7, 1000, 1000));

    Scene super(R"(type="11" param="1" base="500")");
    super.Run();
    EXPECT_FALSE(super.Shown());
    // The same effect did nothing under the normal strategy, so the single added hit stems from
    // the second run.
    super[1].m_nStrategy = ACTION_STRATEGY::SUPER;
    super.Run();
    EXPECT_THAT(super[1].m_tHits, ElementsAre(2000, 7, 1000));

    // Unit 11 joins the opponents at the end of the list, and the second run does not add it
    // again.
    Scene pierce(R"(type="25")");
    pierce.Run(), pierce.Run();
    EXPECT_THAT(Ids(pierce[1].m_tEnemys), ElementsAre(14, 16, 12, 11));
}

TEST(Effects, LayBuffs) {
    // A base of 9.5 is not cut down to 9: it reaches nobody and costs no draw. The case without a
    // param does cost one, although no carrier of buff 2 results.
    for (const auto& [effect, carriers, draws] : {std::tuple(R"(type="63" param="2" base="11")", "1 2 ", 0),
                                                  {R"(type="63" base="6")", "", 1},
                                                  {R"(type="64" param="2" base="4")", "16 ", 1},
                                                  {R"(type="65" param="2" base="9")", "2 ", 0},
                                                  {R"(type="65" param="2" base="9.5")", "", 0}}) {
        Scene scene(effect, BuffWith(2, "", TRIG_DEAD));
        scene.Run();
        std::string found;
        for (const int32_t id : {1, 2, 11, 12, 14, 16})
            if (scene[id].GetBuffById(2)) found += fmt::format("{} ", id);
        EXPECT_EQ(found, carriers) << effect;
        EXPECT_EQ(scene.Draws(), draws) << effect;
    }
}

TEST(Effects, ChangeAndRestoreABuffsChance) {
    for (const auto& [param, twice] : {std::pair(R"(param="1")", 90), {"", 10}}) {
        Scene scene(std::string(R"(type="66" base="20" )") + param,
                    Condition(EFFECT_PARAMTYPE::TYPE_BUFF_ID, 2) + R"(<buff id="2" trig="18" trig_base="50"/>)");
        AddCombatUnitBuff(*scene.m_field, scene[1], scene[1], 2, 1);
        scene.Run(), scene.Run();
        EXPECT_EQ(scene[1].GetBuffById(2)->m_nRate, twice);
        // Unlike an attribute, the chance returns in full after two runs: 50 + 20 + 20 = 90, or 50
        // - 20 - 20 = 10, and one removal restores 50.
        scene.Undo();
        EXPECT_EQ(scene[1].GetBuffById(2)->m_nRate, 50);
    }
}

TEST(Effects, Conditions) {
    using enum EFFECT_PARAMTYPE;
    // Left hit points may equal the limit, so 300 passes and 299.9 does not. For the profession,
    // 27 is 31 less 4, the one bit that 5 has and 27 lacks.
    const struct {
        EFFECT_PARAMTYPE type;
        double passes, fails;
    } cases[] = {{TYPE_ATTACK_STRATEGY, 1, 2}, {TYPE_LEFT_HP, 300, 299.9}, {TYPE_TYPE_PROF, 5, 27},
                 {TYPE_COMBAT_TYPE, 8, 7},     {TYPE_ROLE, 3, 1},          {TYPE_HARM_OR_TREAT, 0, 1}};
    Scene scene("");
    // The condition is built with side 0, which concerns the carrier. Checked for the other side
    // it does not apply, so even a failing value passes there.
    const auto meets = [&](EFFECT_PARAMTYPE type, double value, bool self = true) {
        return CheckConditionType(*scene.m_field, scene[1], {.m_tParams = {{1, type, value, 0}}}, self);
    };
    for (const auto& [type, passes, fails] : cases) {
        SCOPED_TRACE(static_cast<int>(type));
        EXPECT_TRUE(meets(type, passes));
        EXPECT_FALSE(meets(type, fails));
        EXPECT_TRUE(meets(type, fails, false));
    }
    scene[1].m_nLastDamage = -5;
    EXPECT_FALSE(meets(TYPE_HARM_OR_TREAT, 0));
    EXPECT_TRUE(meets(TYPE_HARM_OR_TREAT, -1));
    // Without a template there is no profession to compare, so the condition fails even for 31,
    // which has all five low bits set.
    scene[1].m_unitTmpl = nullptr;
    EXPECT_FALSE(meets(TYPE_TYPE_PROF, 31));
}

}  // namespace
}  // namespace rules
