/*
 * Covers the tables behind a player's progress: experience per level, VIP levels by payment, and
 * the currency and energy figures. Each test writes its own pack and then loads it, and the cases
 * centre on repeated rows, gaps and absent figures.
 */
#include <gtest/gtest.h>

#include "base/script_error.h"
#include "rules/player/currency.h"
#include "rules/player/level_table.h"
#include "rules/player/vip_table.h"
#include "support/temp_pack.h"

namespace rules {
namespace {

TEST(LevelTable, LaterRowsWinAndALevelWithoutASuccessorIsTheTop) {
    test::TempPack pack;
    pack.Write("config/player.xml", R"(<player>
        <levelup level="2" desc="old"><tmpl type="7" value="1"/></levelup>
        <levelup level="2"><tmpl type="1" value="10"/><tmpl type="1" value="40"/></levelup>
        <levelup level="4"><tmpl type="1" value="90"/></levelup></player>)");
    const LevelTable table = LoadLevelTable(pack.Path());
    // The second row for level 2 replaces the first as a whole, so the description and the type 7
    // entry are gone.
    EXPECT_FALSE(table.m_rows.at(2).desc);
    EXPECT_FALSE(table.Find(2, LEVELUP_PARAM::MAXFRIEND));
    // Level 1 is measured against the row of level 2, where the later value 40 holds: 10 of 40 is
    // 25 percent. Level 2 has no row 3 after it and reads 100.
    EXPECT_EQ(table.ExpPercent(1, 10), 25);
    EXPECT_EQ(table.ExpPercent(2, 0), 100);
    EXPECT_EQ(table.ExpPercent(INT32_MAX, 0), 100);
}

TEST(VipTable, TheLevelIsTheLastThresholdReachedBeforeAGap) {
    test::TempPack pack;
    pack.Write("config/vip.xml", R"(<vip><vipgold viplevel="1" vipgold="10"/><vipgold viplevel="2" vipgold="100"/>
        <vipgold viplevel="3" vipgold="50"/><vipgold viplevel="5" vipgold="200"/>
        <vipfunctmpl functype="3" viplevel="0" vipparama="2"/><vipfunctmpl functype="3" viplevel="0" vipparama="9"/></vip>)");
    const VipTable table = LoadVipTable(pack.Path());
    // The search climbs level by level: 99 stops at 1 because level 2 asks 100, although level 3
    // asks just 50. Paying 100 passes both, and the absent level 4 ends the climb even for 999.
    for (const auto& [payment, level] : std::map<int, int>{{9, 0}, {10, 1}, {99, 1}, {100, 3}, {999, 3}}) {
        EXPECT_EQ(table.LevelFor(payment), level) << payment;
    }
    // Here the first of two equal rows wins, and a level without a row grants 0.
    EXPECT_EQ(table.Grants(0, VipFuncType::ENERGYBUYTIME), 2);
    EXPECT_EQ(table.Grants(1, VipFuncType::ENERGYBUYTIME), 0);
}

TEST(Currencies, FilesWithoutTheEnergyFiguresAreRejected) {
    test::TempPack pack;
    pack.Write("config/currency.xml", R"(<currencies><currency type="4" name="军令"/></currencies>)");
    pack.Write("config/energy.xml", R"(<energy><energybuy buytimes="1" gold="5"/></energy>)");
    EXPECT_THROW(LoadCurrencyTemplates(pack.Path()), base::ScriptError);
    EXPECT_THROW(LoadEnergyOffer(pack.Path()), base::ScriptError);
}

}  // namespace
}  // namespace rules
