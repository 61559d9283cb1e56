// What rides on a unit: its hit-point bar, and the numbers and words that rise from it. The engine runs ahead of the
// screen, so the unit's changes queue up here and are played one after another.
#pragma once

#include "platform/scene/progress_bar.h"
#include "view/combat/effect_text.h"

namespace view::combat {

class VCombatUnit;

class VCost : public Node {
public:
    VCost(VCombatUnit& unit, const rules::CombatConfig& config);

    void AddCost(const rules::Cost& cost) { m_AnimaQueue.push_back(cost); }

private:
    enum class ANIMA_STATUS { WAITING = 1, RUNNING };

    void BuildHpGroup();
    double HpPercent() const;
    void Pump();
    void PlayCost(const rules::Cost& cost);
    void PlayBlow(const rules::Cost& cost);
    void PlayBuffEffect(const rules::Cost& cost);
    void PlayHPChange(bool critical, double value);
    void PlayEffect(EffectText::EFFECT_TYPE style, std::string_view text);
    void Rise(Node& node);

    VCombatUnit& m_UnitInfo;
    const rules::CombatConfig& m_config;
    // Two of each take turns, so that a new one never cuts the fade of the last. The numbers rise beneath the bar.
    LabelPtr m_labelCost = Add<Label>();
    LabelPtr m_labelCostBuffer = Add<Label>();
    const NodePtr m_nodeHp = Add();
    std::shared_ptr<ProgressBar> m_progressHp;
    std::shared_ptr<EffectText> m_nodeEffect = Add<EffectText>();
    std::shared_ptr<EffectText> m_nodeEffectBuffer = Add<EffectText>();
    std::deque<rules::Cost> m_AnimaQueue;
    ANIMA_STATUS m_AnimaStatus = ANIMA_STATUS::WAITING;
};

}  // namespace view::combat
