/*
 * Compares a ranger before and after a star-up: two heads, then one row each for life, physical
 * attack and intelligence. Both rangers need a template, since heads and growth are read from it
 * without a check.
 */
#include "view/ranger/update_star.h"

#include "model/ranger/ranger_text.h"
#include "view/common/label_colors.h"
#include "view/ranger/page_parts.h"
#include "view/ranger/ranger_head.h"

namespace view::ranger {
namespace {

using rules::FightAttr;

constexpr Color GAIN_COLOR{0, 132, 2};

rules::Growth GrowthOf(const rules::Ranger& ranger, FightAttr attr) {
    // An attribute that the template does not list gets the text "0", so its row still shows a
    // number.
    return base::ValueOr(ranger.m_tTmpl->m_tmplGrow, attr, {.m_sMaxValue = "0"});
}

void ShowGrowth(const Node& row, FightAttr attr, const rules::Ranger& before, const rules::Ranger& after) {
    const rules::Growth was = GrowthOf(before, attr);
    const rules::Growth now = GrowthOf(after, attr);
    // Growth counts once per level, so its rise is multiplied by the level before the star-up:
    // from 120 to 150 at level 40 gives 30 * 40 = 1200.
    const std::string gain = base::FormatNumber((now.m_nMaxValue - was.m_nMaxValue) * before.m_nLevel);
    row.Child<Label>(1).SetText(fmt::format("{}成长：{}", GetAttrName(attr), was.m_sMaxValue));
    row.Child<Label>(2).SetText(fmt::format(" {}  ({}+{})", now.m_sMaxValue, GetAttrName(attr), gain));
    SetColors(row.Child<Label>(2), GAIN_COLOR, kWhite, 2);
}

}  // namespace

VUpdateStar::VUpdateStar(const rules::Ranger& before, const rules::Ranger& after)
    : ResultPopup("ccb/ranger/vupdatestar.ccbi", {213, 102}) {
    ShowHead(m_headNode->Child(1), before.m_tTmpl);
    ShowHead(m_headNode->Child(2), after.m_tTmpl);
    int row = 0;
    // The order of the attributes sets their rows, since row counts up from 1 alongside them.
    for (const FightAttr attr : {FightAttr::MaxHP, FightAttr::PhysicAtk, FightAttr::Intelligence})
        ShowGrowth(m_root->Child(++row), attr, before, after);
}

}  // namespace view::ranger
