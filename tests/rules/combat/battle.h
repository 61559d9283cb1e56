// A small battle that a test describes in a few lines. Attacker n has the unit id n, defender n has 10 + n.
#pragma once

#include <gmock/gmock.h>

#include "base/log.h"
#include "rules/combat/simulator.h"
#include "support/fake_playback.h"
#include "support/temp_pack.h"

namespace rules {

using enum FightAttr;
using enum BUFF_TRIG;

// One unit in brief: {11} is defender 1 with the defaults. Skills and buffs are ids and are given
// level 1.
struct Fighter {
    int32_t id = 0;
    std::map<FightAttr, double> attrs;  // Besides 1000 MaxHP, 100 PhysicAtk and a sure aim.
    std::vector<int32_t> kungfus = {1};
    std::vector<int32_t> buffs;
    // Starting HP; when it is empty the unit starts at its MaxHP.
    std::optional<double> hp;
};

inline std::string Skill(int32_t id, KUNGFU_TYPE type, std::string_view attributes) {
    return fmt::format(R"(<kungfu><group><tmpl id="{}" type="{}" {}/></group></kungfu>)", id, static_cast<int>(type),
                       attributes);
}

// Hits the front row for the user's PhysicAtk.
inline constexpr char STRIKE[] =
    R"(anima_pos="17" apply_type="3" apply_require="1" apply_range="1" apply_hits="1" apply_harm="$phyatk*1000")";

// A sure buff that fires at `moment` and has one effect, of the same id.
inline std::string BuffWith(int32_t id, std::string_view effect, BUFF_TRIG moment = TRIG_RIGHTNOW, int32_t type = 1) {
    // `moment` is when the buff fires. When its effect runs is a separate setting that belongs in
    // `effect`.
    return fmt::format(R"(<buff id="{0}" type="{1}" trig="{2}" trig_base="100"/><effect id="{0}" btid="{0}" {3}/>)", id,
                       type, static_cast<int>(moment), effect);
}

// A battle that is its own host. The constructor writes the rule files and loads them, Start puts
// the fighters on a field, and Step or PlayOut moves time on. What the field tells its host is
// collected in m_told, and what it shows goes to m_playback, so a test can read both afterwards.
class Battle : public CombatHost {
public:
    // Skill 1 is a normal STRIKE and skill 2 a super one; template 1 has the profession 3.
    explicit Battle(std::string_view buffs = "", std::string_view kungfus = "") {
        base::SetLogLevel(base::LogLevel::Muted);
        m_pack.Write("config/ranger.xml", R"(<config><ranger><rangertmpl id="1" profession="3"/>
            <adapt value="1" adition="250"/><adapt value="2" adition="-500"/></ranger></config>)");
        m_pack.Write("config/monster.xml",
                     R"(<config><monster tmplid="2" attrid="1"/><attr id="1" attrid1="80.5"/></config>)");
        m_pack.Write("config/combat.xml", "<config/>");
        m_pack.Write("config/buff.xml", fmt::format("<config>{}</config>", buffs));
        m_pack.Write("config/kungfu.xml", fmt::format("<config>{}{}{}</config>", Skill(1, KUNGFU_TYPE::NORMAL, STRIKE),
                                                      Skill(2, KUNGFU_TYPE::SUPERTRICK, STRIKE), kungfus));
        // Has to come after the writes, since the simulator is built from the files in the pack.
        m_sim.emplace(m_pack.Path());
    }
    ~Battle() override { base::SetLogLevel(m_logLevel); }

    static UnitInfo Record(const Fighter& fighter) {
        // The id splits into place and team: 11 gives place 1 and team 1, while 1 gives place 1
        // and team 0.
        UnitInfo unit{fighter.id, 1, 1, BattleKey(fighter.id % 10, TEAM_TYPE{fighter.id / 10})};
        unit.m_finalAttr[MaxHP] = 1000, unit.m_finalAttr[PhysicAtk] = 100, unit.m_finalAttr[Accuracy] = 1000;
        // Overrides come after the defaults and before the HP is read, so a fighter with MaxHP 500
        // also starts with 500.
        for (const auto& [attr, value] : fighter.attrs) unit.m_finalAttr[attr] = value;
        unit.m_nInitHp = fighter.hp.value_or(unit.m_finalAttr[MaxHP]);
        for (const int32_t id : fighter.kungfus) unit.m_tKungfus.push_back({id, 1});
        for (const int32_t id : fighter.buffs) unit.m_tBuffs.push_back({id, 1});
        return unit;
    }

    // A shown battle stands still, seeded and with no buff linked, until it is stepped.
    CombatField& Start(const std::vector<Fighter>& fighters, PLAY_TYPE type = PLAY_TYPE::MANUAL_PLAY) {
        // Records are added to m_start and not replaced, so a second Start would bring the earlier
        // fighters along.
        for (const auto& fighter : fighters) m_start.m_tUnitRecords.push_back(Record(fighter));
        m_field.emplace(m_sim->m_context, *this);
        m_field->StartCombat({type, CreateRecord(m_sim->m_context, m_start), m_endCallBack});
        return *m_field;
    }

    // The playback moves first, so the field's update in the same frame already sees what has
    // finished.
    void Step(int frames = 1) {
        while (frames-- > 0) m_playback->Step(), m_field->Update(1.0 / 60);
    }
    void PlayOut() {
        // The cap ends a battle that never reaches a result; the result is then still UNKNOWN,
        // which a test can check.
        for (int frame = 0; frame < 100'000 && m_field->Record().m_nResult == RESULT_TYPE::UNKNOWN; ++frame) Step();
    }

    // Takes the same ids as Fighter: 12 is place 2 of team 1.
    CombatUnit& operator[](int32_t id) { return m_field->Team(TEAM_TYPE{id / 10}).m_tUnitMap.at(id % 10); }
    // The number of rolls so far, by which a test can tell whether a chance was rolled at all.
    int64_t Draws() const { return m_sim->m_random.Draws(); }

    std::shared_ptr<CombatPlayback> CreatePlayback(CombatField&) override { return m_playback; }
    void AskForStrategy(int64_t unitId) override { m_told += fmt::format("ask {};", unitId); }
    void CombatEnd(const CombatField& field) override {
        m_told += fmt::format("report {} {};", static_cast<int>(field.Record().m_nResult), field.m_nRound);
    }
    void OpenResult() override { m_told += "result;"; }
    void Leave() override { m_told += "leave;"; }

    // Initialized before the constructor's body mutes the log, so it holds the level that the
    // destructor restores.
    base::LogLevel m_logLevel = base::GetLogLevel();
    test::TempPack m_pack;
    std::optional<Simulator> m_sim;
    CombatStart m_start{{.m_nRandSeed = 1000}};  // Its rolls are 654, 206, 116, 611, 951.
    // Set it before Start, which passes it on to the field.
    std::function<void()> m_endCallBack;
    std::shared_ptr<test::FakePlayback> m_playback = std::make_shared<test::FakePlayback>();
    // Declared after the simulator and the playback, so it is destroyed before them; it is built
    // on the simulator's context.
    std::optional<CombatField> m_field;
    // Calls in order, each closed by a semicolon, such as "ask 1;" or "report 1 3;" with the
    // result and the round.
    std::string m_told;
};

inline std::vector<int64_t> Ids(const UnitList& units) {
    std::vector<int64_t> ids;
    for (const auto* unit : units) ids.push_back(unit->m_nID);
    return ids;
}

}  // namespace rules
