/*
 * Draws a unit's hit-point bar and plays its queued changes in order. On each update Pump takes at
 * most one change, provided nothing is rising, and PlayCost routes it by type to a number, a word,
 * a looping effect or the unit's death. Rise closes the queue by setting RUNNING and reopens it
 * when its movement ends; a change that raises nothing leaves it open for the next update.
 */
#include "view/combat/unit_overlay.h"

#include "common/localization.h"
#include "view/combat/unit_sprite.h"
#include "view/ranger/ranger_looks.h"

namespace view::combat {
namespace {

constexpr Point RISE_FROM{0, 50};
constexpr Point RISE_TO{0, 60};
constexpr Size PROFESSION_SIZE{20, 20};

void PlaceByCorner(Node& node, double x, double y) {
    node.SetAnchor({0, 0});
    node.SetPosition(x, y);
}

// A positive value is healing and a negative one damage. The sign is tested first, so a critical
// heal still gets the healing font.
const char* NumberFont(bool critical, double value) {
    if (value > 0) return "font/battle_num_heal.fnt";
    return critical ? "font/battle_num_crit.fnt" : "font/battle_num_norm.fnt";
}

}  // namespace

VCost::VCost(VCombatUnit& unit, const rules::CombatConfig& config) : m_UnitInfo(unit), m_config(config) {
    SetCascadeOpacity(true);
    BuildHpGroup();
    for (const LabelPtr& label : {m_labelCost, m_labelCostBuffer}) {
        label->SetPosition(RISE_TO);
        label->SetOpacity(0);
        // A number fades in as it rises, so it may appear a frame late rather than hold up the frame that shows it.
        label->SetShownLate(true);
    }
    SetUpdate([this](double) { Pump(); });
}

void VCost::BuildHpGroup() {
    const rules::CombatUnit& unit = m_UnitInfo.m_tInfo;
    const auto background = m_nodeHp->Add<Sprite>("view/combat/bar_hp_bg.png");
    const auto profession = m_nodeHp->Add<Sprite>();
    m_progressHp = m_nodeHp->Add<ProgressBar>("view/combat/bar_hp.png");
    m_progressHp->SetPercent(HpPercent());

    // The bar is placed by its corner, so half its width to the left centres it on the node: a
    // width of 60 puts it at -30 and the background at -53.
    const double left = -m_progressHp->ContentSize().width / 2;
    PlaceByCorner(*background, left - 23, -7);
    PlaceByCorner(*profession, left - 21, -5);
    PlaceByCorner(*m_progressHp, left, 0);
    // Mirrors the whole group, which puts the profession icon on the other side. The numbers are
    // not children of this node and stay readable.
    if (unit.Side() == rules::TEAM_TYPE::DEFENCE) m_nodeHp->SetScaleX(-1);
    if (!unit.m_unitTmpl) return;

    ranger::ShowProfession(*profession, unit.m_unitTmpl->m_nProfession);
    profession->SetContentSize(PROFESSION_SIZE);
    const NodePtr stars = MakeStarRow("view/combat/star_hp.png", unit.m_unitTmpl->m_nRangerStar);
    stars->SetPosition(0, 12);
    m_nodeHp->AddChild(stars);
}

double VCost::HpPercent() const {
    const rules::CombatUnit& unit = m_UnitInfo.m_tInfo;
    // A maximum of 0 gives an empty bar without asking for the ratio. The unit's present life is
    // read, not the life at the time of the queued change.
    return unit.Attr(rules::FightAttr::MaxHP) > 0 ? std::clamp(unit.LifeRatio(), 0.0, 1.0) * 100 : 0;
}

void VCost::Pump() {
    if (m_AnimaStatus == ANIMA_STATUS::RUNNING || m_AnimaQueue.empty()) return;
    const rules::Cost cost = m_AnimaQueue.front();
    m_AnimaQueue.pop_front();
    PlayCost(cost);
}

void VCost::PlayCost(const rules::Cost& cost) {
    switch (cost.m_nType) {
        case rules::CHANGE_TYPE::HP: return PlayBlow(cost);
        case rules::CHANGE_TYPE::EFFECT: return PlayBuffEffect(cost);
        case rules::CHANGE_TYPE::LIFE: return m_UnitInfo.CheckDead();
        case rules::CHANGE_TYPE::SUPER: return;
    }
}

void VCost::PlayBlow(const rules::Cost& cost) {
    // A change without an action type counts as a plain hit, neither dodged nor critical.
    const int32_t mask = cost.m_nActionType.value_or(rules::TARGET_TYPE::ACCRUCY);
    if (mask & rules::TARGET_TYPE::ACCRUCY) {
        PlayHPChange(mask & rules::TARGET_TYPE::CRITICAL, cost.m_nValue);
    } else {
        PlayEffect(EffectText::EFFECT_TYPE::NONE, GetDesc("闪避"));
    }
}

void VCost::PlayBuffEffect(const rules::Cost& cost) {
    // For an effect, m_nValue carries its id, and m_nParam tells whether it has ended.
    const rules::EffectAnima* anima = base::Find(m_config.effectAnima, base::ToInt(cost.m_nValue));
    if (!anima) return;
    const bool loops = anima->m_nLoopEffect != 0;
    if (cost.m_nParam == rules::Cost::EFFECT_UNDONE) {
        if (loops) m_UnitInfo.RemoveLoopEffect(anima->m_nLoopEffect);
        return;
    }
    if (loops) m_UnitInfo.ShowLoopEffect(anima->m_nLoopEffect);
    if (anima->m_nAddType != 0 && !anima->m_sAddText.empty())
        PlayEffect(EffectText::EFFECT_TYPE{anima->m_nAddType}, anima->m_sAddText);
}

void VCost::PlayHPChange(bool critical, double value) {
    // Returns before Rise, so the queue is not held up for a number that would not be seen.
    if (value == 0) return;
    std::swap(m_labelCost, m_labelCostBuffer);
    m_labelCost->SetStyle(BattleFont(NumberFont(critical, value)));
    // Set on each use, because the label may still have the scale of an earlier critical blow.
    m_labelCost->SetScale(critical && value < 0 ? 1.2 : 1);
    m_labelCost->SetNumber(std::abs(value));
    Rise(*m_labelCost);

    // A bar still moving for the last change would otherwise compete with the new movement.
    m_progressHp->StopAllActions();
    m_progressHp->Run(ProgressTo(2 * TICK, HpPercent()));
}

void VCost::PlayEffect(EffectText::EFFECT_TYPE style, std::string_view text) {
    std::swap(m_nodeEffect, m_nodeEffectBuffer);
    m_nodeEffect->SetText(style, text);
    Rise(*m_nodeEffect);
}

void VCost::Rise(Node& node) {
    m_AnimaStatus = ANIMA_STATUS::RUNNING;
    // The movement takes 5 + 3 = 8 ticks and then frees the queue, while the fade below takes 5 +
    // 5 + 2 = 12. The next one can thus start while this one is still fading, which is why callers
    // swap two nodes; a third starts after 16 ticks at the earliest, when the first has finished.
    node.Run(Sequence(Place(RISE_FROM), MoveTo(5 * TICK, RISE_TO), Delay(3 * TICK),
                      Call([this] { m_AnimaStatus = ANIMA_STATUS::WAITING; })));
    node.Run(Sequence(FadeIn(5 * TICK), Delay(5 * TICK), FadeOut(2 * TICK)));
}

}  // namespace view::combat
