// The layer above the battle: its opening, the round, the attackers' super gauge and heads, auto battle, a super's
// banner.
#pragma once

#include "platform/scene/progress_bar.h"
#include "view/combat/head_panel.h"
#include "view/core/view.h"

namespace view::combat {

class VCombatUI : public Widget {
public:
    // Swallows every touch until the start animation has ended.
    explicit VCombatUI(std::shared_ptr<rules::CombatField> field);

    // Each calls back once, on a later frame, when its animation ends.
    void PlayStartAnimation(std::function<void()> callback);
    void ShowSuperSkill(int32_t headId, std::string_view name, std::function<void()> callback);
    // Has the banner's large pictures and the skill's name painted in the background, until it has been shown.
    void PrepareBanner(int32_t headId, std::string_view name);

    void UpdateRound(int32_t round);
    void UpdateSuperBar();
    void UpdateHeadPanel();
    // Takes this node's update function, so a gain cuts short the sparks of the one before.
    void PlaySuperAdd(int32_t battleKey, double amount);
    void OnUnitDie(const rules::CombatUnit& unit);

private:
    const rules::CombatTeam& Attackers() const { return m_field->Team(rules::TEAM_TYPE::ATTACK); }
    double SuperCost() const { return m_field->m_context.m_config.nSuperConsume; }
    void PrepareStart();
    void StartAnimaPlayEnd();
    void OnSuperSFXEnd();
    void BuildGauge();
    void ShowAutoButtons();
    void OnAutoCombat();
    void EmitSpark(Point from);

    OUTLET(Node, m_nodeStart);
    OUTLET(Node, m_sprRotate);
    OUTLET(Sprite, m_sprIconTerr);
    OUTLET(Sprite, m_sprTextTerr);
    OUTLET(Node, m_nodeParticle);
    OUTLET(Label, m_labelRoundNum);
    OUTLET(Sprite, m_sprSuper);
    OUTLET(Label, m_labelSuperNum);
    OUTLET(Node, m_nodePanelHead);
    OUTLET(MenuItem, m_btnStartAuto);
    OUTLET(MenuItem, m_btnCancelAuto);
    OUTLET(Node, m_nodeSuperSFX);
    OUTLET(Sprite, m_sprHead);
    OUTLET(Sprite, m_sprHeadAdditive);
    OUTLET(Label, m_labelSkill);
    OUTLET(Label, m_labelSkillAdditive);

    const std::shared_ptr<rules::CombatField> m_field;
    std::shared_ptr<ProgressBar> m_barSuper;
    std::map<int32_t, HeadPanel> m_tPanels;
    std::function<void()> m_StartCallBack;
    std::function<void()> OnSuperSFXEndDelegate;
    // What PrepareBanner had painted for the banner on show.
    NodePtr m_bannerPictures;
};

}  // namespace view::combat
