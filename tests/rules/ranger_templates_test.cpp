/*
 * Checks how hero and monster templates are read from XML and what is calculated from them:
 * attributes, experience, talents, power and terrain power, along with quality colours and
 * portrait cuts. Most tests pass rows to a helper that writes both files and loads them, then
 * query the result. The order of rows matters for heroes, and monsters are laid over heroes with
 * the same id. The last test walks the default content along its upgrade links.
 */
#include "rules/ranger/ranger_templates.h"

#include <gmock/gmock.h>

#include "rules/ranger/portraits.h"
#include "rules/ranger/quality_color.h"
#include "support/temp_pack.h"

namespace rules {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::Pair;

// The template with id 99 is put outside the container on purpose, so a test can show that it is
// not picked up. The pack ends with this call, and the returned templates are used after that.
RangerTemplates Load(const std::string& heroRows, const std::string& monsterRows = "") {
    const test::TempPack pack;
    pack.Write("config/ranger.xml", "<any><ranger>" + heroRows + "</ranger><rangertmpl id='99'/></any>");
    pack.Write("config/monster.xml", "<any>" + monsterRows + "</any>");
    return LoadRangerTemplates(pack.Path());
}

TEST(RangerTemplates, AttributeRowsCountOnlyAfterTheirTemplate) {
    const auto all = Load(R"(<fightattr id="1" attrid1="5"/><grow tmplid="1" attrid="1" minvalue="5"/>
        <rangertmpl id="1" sortid="7" headid="3"/><rangertmpl id="2" sortid="7" headid="4" awakenum="2"/>
        <fightattr id="2" attrid1="100" attrid3="7.5" attrid20="9"/>
        <grow tmplid="2" attrid="3" minvalue="1.5" maxvalue="2.50"/>)");

    EXPECT_EQ(all.GetRangerTmpl(99), nullptr) << "it stands outside every container";
    // Both attribute rows for template 1 come before the template itself and are lost, whereas
    // those for template 2 follow it and count.
    EXPECT_THAT(all.GetRangerTmpl(1)->m_tmplAttr, IsEmpty());
    EXPECT_THAT(all.GetRangerTmpl(1)->m_tmplGrow, IsEmpty());
    // Both heroes share sort id 7 but yield one model entry, with the head of the first.
    EXPECT_THAT(all.m_tModelTmpl, ElementsAre(FieldsAre(7, 3, 0)));

    const RangerTmpl& hero = *all.GetRangerTmpl(2);
    EXPECT_THAT(hero.m_tmplAttr, ElementsAre(Pair(FightAttr::MaxHP, 100), Pair(FightAttr::Intelligence, 7.5)));
    EXPECT_EQ(hero.m_tmplGrow.at(FightAttr::Intelligence).m_sMaxValue, "2.50");
    // The prediction adds the lower growth once per level: 7.5 + 3 * 1.5 = 12. An attribute
    // without a row gives 0.
    EXPECT_EQ(CalcPredictAttr(hero, 3, FightAttr::Intelligence), 12);
    EXPECT_EQ(CalcPredictAttr(hero, 3, FightAttr::PhysicAtk), 0);
}

TEST(RangerTemplates, MonstersShareAttributeGroupsAndReplaceHeroes) {
    const auto all = Load(R"(<rangertmpl id="1" awakenum="3" sortid="1"/>)",
                          R"(<monster tmplid="1" attrid="8" quality="2" superid="5" modid="6" level="4"/>
                             <attr id="8" attrid2="40"/><monster tmplid="2" attrid="8"/>)");

    // Group 8 stands between the two monsters, yet both receive it, so here the order of rows does
    // not matter.
    for (const int32_t id : {1, 2})
        EXPECT_THAT(all.GetRangerTmpl(id)->m_tmplAttr, ElementsAre(Pair(FightAttr::PhysicAtk, 40)));
    const RangerTmpl& monster = *all.GetRangerTmpl(1);
    // The monster replaces hero 1 completely: the sort id falls back to 0 and the awakening number
    // is unset rather than kept at 3.
    EXPECT_THAT(std::tie(monster.m_nStar, monster.m_nSuperTrickID, monster.m_nModelID, monster.m_nMaxLevel,
                         monster.m_nSortID, monster.m_nAwakenum),
                FieldsAre(2, 5, 6, 4, 0, std::nullopt));
}

TEST(RangerTemplates, Experience) {
    const auto all = Load(R"(<rangertmpl id="1" star="3"/><levelup star="3"><leveluptmpl level="2" exp="10"/>
        <leveluptmpl level="3" exp="20"/><leveluptmpl level="4" exp="30"/></levelup>)");
    // The cost of leaving level 2 is in the row of level 3. Where no such row exists, past the end
    // or for an unknown star, the answer is 50.
    EXPECT_EQ(all.GetMaxExp(3, 2), 20);
    EXPECT_EQ(all.GetMaxExp(3, 4), 50);
    EXPECT_EQ(all.GetMaxExp(1, 1), 50);
    // From level 2 the table offers 20 + 30 = 50 and ends at level 4, so the limit of 9 adds
    // nothing. A limit equal to the current level needs 0.
    EXPECT_EQ(all.GetFulLevel(3, 2, 9), 50);
    EXPECT_EQ(all.GetFulLevel(3, 2, 2), 0);

    Ranger ranger;
    ranger.m_tTmpl = all.GetRangerTmpl(1);
    ranger.m_nLevel = 1;
    ranger.m_nExp = 4;
    // The points must exceed a threshold, not just meet it. With 4 in hand, 6 more make exactly 10
    // and the level stays 1, while 7 lift it to 2; likewise 30 in total still means 2 and 31 means
    // 3. The level limit holds even for 999.
    const int cases[][3] = {{6, 9, 1}, {7, 9, 2}, {26, 9, 2}, {27, 9, 3}, {999, 9, 4}, {999, 2, 2}};
    for (const auto& [added, maxLevel, level] : cases)
        EXPECT_EQ(all.GetPredictLevel(ranger, added, maxLevel), level) << added;
}

TEST(RangerTemplates, TalentsOpenWithAwakening) {
    const auto all = Load(R"(<rangertmpl id="1" sortid="7" awakenum="2"/>
        <talent sortid="7" slot="1" awake="1" kungfuid="11"/><talent sortid="7" slot="1" awake="3" kungfuid="13"/>
        <talent sortid="7" slot="2" awake="3" kungfuid="23"/><talent sortid="7" slot="5" awake="1" kungfuid="51"/>
        <talent sortid="7" slot="3" awake="0" kungfuid="30"/><talent sortid="7" slot="3" awake="26" kungfuid="36"/>)");

    // At awakening 2, slot 1 is open with kungfu 11, and its row for 3 has to wait. Slot 2 begins
    // at 3, so it is shown closed with that level and its future kungfu 23. Slot 5 and the
    // awakening values 0 and 26 yield no entry.
    EXPECT_THAT(all.GetTalentSlots(*all.GetRangerTmpl(1)),
                ElementsAre(Pair(1, FieldsAre(2, true, 11)), Pair(2, FieldsAre(3, false, 23))));
}

TEST(RangerTemplates, PowerTakesTheRangersLevelUnderAnyTemplate) {
    const std::string hero = R"(<rangertmpl id="1"/><fightattr id="1" attrid1="1" attrid2="2" attrid3="3"/>
        <grow tmplid="1" attrid="1" minvalue="0.125"/>)";
    Ranger ranger;
    ranger.m_nLevel = 4;

    const auto all =
        Load(hero + "<rangerconst powerfunc='$attrid1 + $attrid2 * 10 + $attrid3 * 100 + $level * 1000'/>");
    // The first attribute grows to 1 + 4 * 0.125 = 1.5, so the sum is 1.5 + 20 + 300 + 4000. The
    // ranger has no template of its own; the one passed in supplies the attributes.
    EXPECT_EQ(all.GetPowerfunc(ranger, *all.GetRangerTmpl(1)), 4321.5);
    EXPECT_EQ(Load(hero).GetPowerfunc(ranger, *all.GetRangerTmpl(1)), 0);
}

TEST(RangerTemplates, TerrainPowerFollowsEachNibble) {
    const auto all = Load(R"(<adapt value="1" adition="-100"/><adapt value="15" adition="200"/>)");
    Ranger ranger;
    ranger.m_nPower = 1005;
    // Each terrain reads one hex digit, starting from the lowest. Grass gets 1, thus 1005 * 0.9 =
    // 904.5, cut to 904; river gets F, thus 1005 * 1.2 = 1206. The additions are thousandths.
    ranger.m_nAdaptability = 0xF031;

    EXPECT_EQ(all.GetTerrainPower(ranger, TERRAIN_TYPE::GRASS), 904);
    EXPECT_EQ(all.GetTerrainPower(ranger, TERRAIN_TYPE::MOUNTAIN), 0) << "level 3 has no factor";
    EXPECT_EQ(all.GetTerrainPower(ranger, TERRAIN_TYPE::RIVER), 1206);
}

TEST(QualityColor, AQualityWithoutARowIsWhite) {
    EXPECT_EQ(GetQualityColor(5).color, (base::Color{255, 144, 0}));
    // Comparing addresses shows that unknown qualities return the very row of quality 1, not a
    // copy.
    for (const int32_t quality : {0, 6, -1}) EXPECT_EQ(&GetQualityColor(quality), &GetQualityColor(1));
}

TEST(Portraits, CutFallsBackToTheCornerAndTheWholePicture) {
    const test::TempPack pack;
    pack.Write("config/portrait.xml", R"(<x><portrait headid="1"><any id="2" posx="30" posy="40"/></portrait>
        <const type="2" width="100" height="90" scale="0.5"/></x>)");
    const Portraits portraits = LoadPortraits(pack.Path());

    EXPECT_THAT(portraits.GetCut(1, FRAMETYPE::HEAD, 400, 480), FieldsAre(30, 40, 100, 90, 0.5));
    // Head 2 has no position and starts at the corner, but keeps the size and scale set for the
    // frame type. CARD has no such settings, so it takes the whole picture at scale 1.
    EXPECT_THAT(portraits.GetCut(2, FRAMETYPE::HEAD, 400, 480), FieldsAre(0, 0, 100, 90, 0.5));
    EXPECT_THAT(portraits.GetCut(1, FRAMETYPE::CARD, 400, 480), FieldsAre(0, 0, 400, 480, 1));
}

TEST(DefaultHeroes, EveryStepLeadsToAStrongerTemplateOfTheSameHero) {
    const auto all = LoadRangerTemplates(base::DefaultContentDir());
    ASSERT_EQ(all.m_tModelTmpl.size(), 24u);
    for (const auto& [id, tmpl] : all.m_tRangerTmplMap) {
        if (tmpl.m_nSortID != 0) {
            EXPECT_THAT(all.GetRelations(tmpl.m_nSortID), testing::Not(IsEmpty())) << id;
        }
        for (const int32_t nextId : {tmpl.m_nAwakenext, tmpl.m_nStarnext}) {
            if (nextId == 0) continue;
            const RangerTmpl* next = all.GetRangerTmpl(nextId);
            // This must stop the test, as the next lines dereference the pointer.
            ASSERT_NE(next, nullptr) << id;
            EXPECT_EQ(next->m_nSortID, tmpl.m_nSortID);
            EXPECT_GT(CalcPredictAttr(*next, 1, FightAttr::MaxHP), CalcPredictAttr(tmpl, 1, FightAttr::MaxHP)) << id;
        }
    }
}

}  // namespace
}  // namespace rules
