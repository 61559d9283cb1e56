/*
 * Loads a small set of buff rows and checks how templates are linked, how instances are scaled and
 * how registered ones stack. Load fills the factory afresh for each test, so instance ids start
 * from 1 again. CreateBuff hands out instances, and one affects later creations once AddBuff has
 * registered it.
 */
#include "rules/buff/buff_factory.h"

#include <gtest/gtest.h>

#include "support/temp_pack.h"

namespace rules {
namespace {

class Buffs : public testing::Test {
protected:
    static BuffTemplates Load() {
        test::TempPack pack;
        // The order of the rows is the test. Effect 9 comes before buff 1 and the parameter of
        // effect 8 before that effect, so neither is attached.
        pack.Write("config/buff.xml", R"(<config>
            <effect id="9" btid="1"/> <effectparam effecttmplid="8" type="7"/>
            <buff id="1" stacktype="1" trig_base="50" trig_growth="2.5"/>
            <effect id="8" btid="1" base="1"/> <effect id="7" btid="1" base="100" growth="20" param="0"/>
            <effectparam effecttmplid="7" type="7" value="300"/>
            <buff id="2" stacktype="2" stacklimit="2"/> <effect id="6" btid="2" base="100" growth="20"/></config>)");
        return LoadBuffTemplates(pack.Path());
    }

    BuffPtr Create(int32_t tmplId, int32_t level, int32_t source = 1) {
        return m_factory.CreateBuff(5, BUFF_OWNERTYPE::TYPE_RANGER, tmplId, source, level);
    }

    BuffFactory m_factory{Load()};
};

TEST_F(Buffs, RowsAttachOnlyToWhatWasReadBefore) {
    EXPECT_EQ(m_factory.GetBuffTmpl(1)->m_tEffects.size(), 2u);
    EXPECT_NE(m_factory.GetBuffEffectTmpl(9), nullptr);
    EXPECT_TRUE(m_factory.GetBuffEffectTmpl(8)->m_tParams.empty());
    // A missing param stays empty, while a written 0 is kept as 0.
    EXPECT_EQ(m_factory.GetBuffEffectTmpl(8)->m_nParam, std::nullopt);
    EXPECT_EQ(m_factory.GetBuffEffectTmpl(7)->m_nParam, 0);
    EXPECT_EQ(m_factory.GetBuffEffectTmpl(7)->m_tParams.at(0).m_nParam, std::nullopt);
}

TEST_F(Buffs, EachCreationIsANewInstanceScaledToItsLevel) {
    const auto first = Create(1, 3);
    const auto second = Create(1, 0);
    // Growth counts from level 1: 100 + 20 * (3 - 1) = 140. Entry 0 is effect 7, although effect 8
    // is written first.
    EXPECT_EQ(first->m_tEffectMap[0]->m_nValue, 140);
    // Level 0 is not raised to 1: 50 + 2.5 * (0 - 1) = 47.5.
    EXPECT_EQ(second->m_nRate, 47.5);
    EXPECT_EQ(second->m_nId, 2);
    // Effects have a count of their own: the first buff took 1 and 2, this one 3 and 4.
    EXPECT_EQ(second->m_tEffectMap[1]->m_nId, 4);
    EXPECT_EQ(Create(3, 1), nullptr);
}

TEST_F(Buffs, RegisteredOnesStackByLevelOrByValueUntilRemoved) {
    const auto byLevel = Create(1, 2);
    const auto byValue = Create(2, 3, 9);
    m_factory.AddBuff(byLevel);
    m_factory.AddBuff(byValue);
    // A mark that shows the next creation at the same level draws on the registered buff; level 3
    // is worked out anew as 50 + 2.5 * 2 = 55.
    byLevel->m_nRate = 0;
    EXPECT_EQ(Create(1, 2)->m_nRate, 0);
    EXPECT_EQ(Create(1, 3)->m_nRate, 55);
    // The registered buff is worth 140 at level 3 and doubles; the level 9 asked for, worth 260,
    // is not used. The next creation meets the limit of 2 stacks.
    EXPECT_EQ(Create(2, 9)->m_tEffectMap[0]->m_nValue, 280);
    EXPECT_EQ(Create(2, 9)->m_nStack, 2);

    m_factory.RemoveBuffBySource(5, 9);
    EXPECT_TRUE(byValue->m_tEffectMap.empty());
    EXPECT_EQ(m_factory.GetBuff(5, 1), byLevel);
    m_factory.RemoveBuff(*byLevel);
    EXPECT_TRUE(m_factory.m_tBuffMap.empty());
}

}  // namespace
}  // namespace rules
