/*
 * Lays a ranger card on the layer for several growth values and counts the stars under its two
 * growth nodes. The template is a local copy, so the values set here do not reach the manager's
 * data.
 */
#include "view/captive/captive_linfo.h"

#include "harness/at_home.h"
#include "model/ranger/ranger_manager.h"

namespace view::captive {
namespace {

TEST(CaptiveLinfo, AStarForEachStartedStepOfGrowth) {
    test::AtHome game;
    rules::RangerTmpl tmpl = *FindModel<RangerManager>().GetRangerTmpl(111);
    // An empty introduction must give an empty label, which is checked for each row of values.
    tmpl.m_sIntroduce.clear();
    // Health growth of 39 gives one star and 40 gives two; for attack the border lies between 11.2
    // and 11.3. No growth gives no star, so the count does not start at one.
    for (const auto& [hp, attack, stars, attackStars] : std::to_array<std::tuple<double, double, size_t, size_t>>(
             {{39, 11.2, 1, 1}, {40, 11.3, 2, 2}, {0, 0, 0, 0}})) {
        tmpl.m_tmplGrow[rules::FightAttr::MaxHP].m_nMaxValue = hp;
        tmpl.m_tmplGrow[rules::FightAttr::PhysicAtk].m_nMaxValue = attack;
        auto card = CurLayer().Add<VCaptiveLinfo>(tmpl);
        EXPECT_EQ(card->Find("m_maxhpNode")->Children().size(), stars) << hp;
        EXPECT_EQ(card->Find("m_physicatk")->Children().size(), attackStars) << attack;
        EXPECT_EQ(card->Find<Label>("m_kungfudes")->Text(), "");
        card->RemoveFromParent();
    }
}

}  // namespace
}  // namespace view::captive
