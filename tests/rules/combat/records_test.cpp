/*
 * Feeds small XML packs to the loaders of combat settings and scripted battles, and plain rows to
 * the camera builder, to pin down which input wins when rows repeat or name unknown things. The
 * loader tests write their files first and load them from the pack's path afterwards. The camera
 * test keeps one object and passes it by pointer to successive calls that add to it.
 */
#include "rules/combat/battle.h"
#include "rules/combat/camera_info.h"
#include "rules/combat/scripted_record.h"

namespace rules {
namespace {

using testing::ElementsAre;

TEST(CombatConfig, LaterRowsReplaceEarlierOnesOverTheDefaults) {
    test::TempPack pack;
    // Hint 3 appears twice: the text map ends with the later "c", while the list for random choice
    // takes one entry per row, giving 3, 7, 3.
    pack.Write("config/combat.xml", R"(<config><unitPos pos="17" x="1" y="2"/><combatconst/>
        <failhint id="3" hint="a"/><failhint id="7" hint="b"/><failhint id="3" hint="c"/></config>)");
    pack.Write("config/buff.xml", R"(<config><effectanima type="5" addtype="2" addtext="up"/></config>)");
    const auto config = LoadCombatConfig(pack.Path());
    EXPECT_EQ(config.unitPos.size(), 12u);
    EXPECT_EQ(config.unitPos.at(17), (base::Point{1, 2}));
    EXPECT_EQ(config.unitPos.at(96), (base::Point{480, 320}));
    EXPECT_EQ(config.nSuperConsume, 100);
    EXPECT_THAT(config.randomHint, ElementsAre(3, 7, 3));
    EXPECT_EQ(config.failHint.at(3), "c");
    EXPECT_EQ(config.effectAnima.at(5).m_sAddText, "up");
}

TEST(ScriptedRecord, TheLastBattleOfTheIdCountsButEachLeavesItsAwakeningLevels) {
    Battle battle;
    // The high hex digit of a position is the slot, the low one the side: 80 is 0x50, slot 5 of
    // the attackers, and 33 is 0x21, slot 2 of the defenders. The unit of unknown template 99 is
    // dropped, which leaves one defender.
    battle.m_pack.Write("config/pregencombat.xml", R"(<config>
        <combat id="1"><units><record unitid="9" templateid="2" pos="16" awakenum="4"/></units></combat>
        <combat id="1" source="8227" atkinitsuper="300">
          <units><record unitid="3" templateid="2" pos="80" inithp="70" awakenum="2" normalid="1" superid="2"/></units>
          <units><record unitid="4" templateid="99" pos="17"/><record unitid="5" templateid="2" pos="33"/></units>
        </combat></config>)");
    auto& sim = *battle.m_sim;
    EXPECT_FALSE(LoadScriptedRecord(sim.m_context, sim.m_rangers, battle.m_pack.Path(), 2));

    const auto record = LoadScriptedRecord(sim.m_context, sim.m_rangers, battle.m_pack.Path(), 1).value();
    EXPECT_EQ(record.m_nRandomSeed, 1000);
    EXPECT_EQ(record.m_nSource, 0x2023);
    EXPECT_EQ(record.m_TeamAtk->m_nSuper, 300);
    EXPECT_THAT(Ids(record.m_TeamAtk->m_tSuperPrio), ElementsAre(3));
    EXPECT_EQ(record.m_TeamDef->m_tUnitMap.size(), 1u);
    const auto& unit = record.m_TeamAtk->m_tUnitMap.at(5);
    EXPECT_EQ(unit.Attr(MaxHP), 80.5);
    EXPECT_EQ(unit.m_nAdapt, 0x3333);
    // This unit's own row says 2, yet its template reads 4, left behind by the first battle
    // although that battle's units are gone.
    EXPECT_EQ(unit.m_unitTmpl->m_nAwakenum, 4);
}

TEST(CameraInfo, FilesRecordsByRoundActionAndFrame) {
    using enum UNIT_TYPE;
    const auto key = MakeTimeKey(1, 9, 5, COMBAT_TIME::DO_FIGHTING);
    EXPECT_EQ(key, R"({"round":1,"action":9,"frame":5,"time":3})");

    auto camera = CreateCameraInfo({.m_nID = 7}, {{.m_nUnitID = 2}});
    AddRoundToCamera(&camera,
                     {{1, 9, 5, 2, TYPE_SOURCE},
                      {1, 4, 1, 3, TYPE_SOURCE},
                      {1, 9, 5, 3, TYPE_MAIN_TARGET},
                      {1, 9, 5, 4, TYPE_TARGET}},
                     {{key, 3, COST_SRC_TYPE::UNIT}, {key, 3, COST_SRC_TYPE::BUFF}});
    const auto& actions = camera.m_tRounds.at(1);
    ASSERT_EQ(actions.size(), 2u);
    // Action 9 arrived first, so it stands at index 0 although 4 is the lower number.
    const auto& frame = actions[0].m_tFrames.at(0);
    EXPECT_EQ(frame.m_source->m_nUnitID, 2);
    EXPECT_EQ(frame.m_mainTarget->m_nUnitID, 3);
    // The main target is listed among the targets as well, hence two.
    EXPECT_EQ(frame.m_tTargets.size(), 2u);
    EXPECT_EQ(camera.m_tCosts.at(key).m_tByUnit.at(3).size(), 1u);
    EXPECT_EQ(camera.m_tCosts.at(key).m_tCommon.size(), 1u);

    // A null camera is ignored. On a real one rewards add up across calls, while the last result
    // replaces the one before.
    AddRewardToCamera(nullptr, RESULT_TYPE::WIN, {{}});
    AddRewardToCamera(&camera, RESULT_TYPE::LOSE, {{}});
    AddRewardToCamera(&camera, RESULT_TYPE::WIN, {{}});
    EXPECT_EQ(camera.m_nResult, RESULT_TYPE::WIN);
    EXPECT_EQ(camera.m_tRewards.size(), 2u);
}

}  // namespace
}  // namespace rules
