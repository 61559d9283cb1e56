/*
 * Loads kungfu templates from XML and creates instances at a given level, checking which rows
 * count and how the level raises the buff chances.
 */
#include "rules/kungfu/kungfu_templates.h"

#include <gmock/gmock.h>

#include "support/temp_pack.h"

namespace rules {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

TEST(KungfuTemplates, InstancesGrowTheirBuffChancesWithLevel) {
    const test::TempPack pack;
    pack.Write("config/kungfu.xml", R"(<x><buff id="5" base="1"/>
        <kungfu><group><tmpl id="5" apply_shallow="2" apply_range="11" apply_harm="$a"/></group><tmpl id="6"/></kungfu>
        <buff id="5" base="300" growth="50" side="1"/><buff id="5" base="900" growth="100" side="2"/>
        <buff id="7" base="1"/></x>)");
    const KungfuTemplates all = LoadKungfuTemplates(pack.Path());

    const auto kungfu = all.CreateKungfuFromTmpl(5, 3);
    ASSERT_TRUE(kungfu);
    // Chances grow from the second level on: at level 3 they are 300 + 2 * 50 = 400 and 900 + 2 *
    // 100 = 1100, with no cap at 1000. The buff row placed before the template leaves nothing
    // behind.
    EXPECT_THAT(kungfu->m_tBuffs, ElementsAre(FieldsAre(400, FieldsAre(5, 300, 50, KUNGFU_BUFF_SIDE::ENEMY)),
                                              FieldsAre(1100, FieldsAre(5, 900, 100, KUNGFU_BUFF_SIDE::FRIEND))));
    EXPECT_EQ(kungfu->m_Apply.m_nRange, APPLY_RANGE::ALL);
    // The file says 2 here, which does not count as true.
    EXPECT_FALSE(kungfu->m_Apply.m_bShallow);
    EXPECT_EQ(kungfu->m_tmpl->m_nEffectID, 0);
    EXPECT_EQ(kungfu->m_tmpl->m_nDisplayType, 1);

    EXPECT_FALSE(all.CreateKungfuFromTmpl(6, 1)) << "it stands outside every group";
    // A buff row alone does not create a template.
    EXPECT_FALSE(all.CreateKungfuFromTmpl(7, 1));
}

}  // namespace
}  // namespace rules
