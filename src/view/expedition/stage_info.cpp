/*
 * Fills the board of an expedition battle from the expedition model and sends the request that
 * starts the battle. show() stores the stage id and opens the board, and OnCombat() later sends
 * that stored id, so show() has to come first. The flag isBol decides whether the board takes
 * touches; hide() and OnReturn() both clear it before their animation plays.
 */
#include "view/expedition/stage_info.h"

#include <cmath>

#include "model/expedition/expedition_manager.h"
#include "view/common/label_colors.h"
#include "view/ranger/ranger_looks.h"

namespace view::expedition {
namespace {

const Color FALLEN_FILL{255, 0, 0};
constexpr double STROKE = 2;

ExpeditionManager& Expedition() {
    return FindModel<ExpeditionManager>();
}

void OfFirstQuality(Label& label) {
    SetQualityColors(label, 1, STROKE);
}

}  // namespace

std::string ProgressText(int32_t step) {
    // Two steps make one battle point, rounded up: step 5 gives 2.5 and so "3/12", step 6 also
    // "3/12". Dividing by 2.0 keeps the half that an integer division would drop.
    return fmt::format("{}/12", static_cast<int64_t>(std::ceil(step / 2.0)));
}

VRangerNode::VRangerNode(const message::ExpeditionMonster* expMonster) {
    SetContentSize(AddLayout("ccb/expedition/rangernode.ccbi")->ContentSize());
    m_colorlayer->SetVisible(false);
    if (!expMonster) {
        m_colorlayer->SetVisible(true);
        return;
    }
    if (const rules::RangerTmpl* tmpl = FindModel<RangerManager>().GetRangerTmpl(expMonster->m_nTmplId))
        ranger::ShowPortrait(*m_sprHead, tmpl->m_nHeadID);
    if (expMonster->m_nHp <= 0) {
        OfFirstQuality(*m_status);
        // Set after the quality colours, so that the red fill is the one that stays.
        m_status->SetFill(FALLEN_FILL);
        m_status->SetVisible(true);
        m_colorlayer->SetVisible(true);
    }
}

VExpStageInfo::VExpStageInfo() {
    On("OnReturn", [this] { OnReturn(); });
    On("OnCombat", [this] { OnCombat(); });
    On("OnShowEnd", [] {});
    AddLayout("ccb/expedition/stageinfo.ccbi");
    m_menu->SetTouchPriority(0);
    for (const LabelPtr& label : {m_labelTitle.Get(), m_labelLevel.Get(), m_proportion.Get()}) OfFirstQuality(*label);
    // Once isBol is false the board lets touches through, even while its closing animation still
    // runs.
    HandleTouches({.swallows = true, .covers = [this](Point world) { return isBol && m_board->Contains(world); }});
}

void VExpStageInfo::show(int32_t stageId) {
    m_nShownId = stageId;
    isBol = true;
    Fill();
    Play("info_board_show");
}

void VExpStageInfo::hide() {
    isBol = false;
    Play("Untitled Timeline");
}

void VExpStageInfo::OnReturn() {
    isBol = false;
    Play("info_board_hide");
}

void VExpStageInfo::OnCombat() const {
    SendMsg(message::MsgDoExpeditionTrig{.m_nPoint = m_nShownId});
}

void VExpStageInfo::Fill() {
    const auto& expedition = Expedition();
    // Cleared first, so that without an enemy nothing of the previous opponent stays on the board.
    for (const LabelPtr& label : {m_labelTitle.Get(), m_labelLevel.Get(), m_proportion.Get()}) label->SetText("");
    m_sprHead->SetVisible(false);
    const auto& enemy = expedition.m_tExpeditionEnemy;
    if (enemy) {
        m_labelTitle->SetText(enemy->m_sName);
        m_labelLevel->SetNumber(enemy->m_nLevel);
        const PortraitFrame portrait =
            FindModel<RangerManager>().GetPortraitFrame(enemy->m_nHeadId, rules::FRAMETYPE::HEAD);
        m_sprHead->SetVisible(ranger::ShowPortrait(*m_sprHead, portrait));
    }
    m_proportion->SetText(ProgressText(expedition.m_tExpeditionInfo ? expedition.m_tExpeditionInfo->m_nStep : 0));
    for (int i = 1; i <= static_cast<int>(m_nodePos->Children().size()); ++i) {
        const NodePtr holder = m_nodePos->ChildByTag(i);
        // Holders are found by tag, from 1 up to the number of children; a gap in the tags is
        // skipped.
        if (!holder) continue;
        // The board is refilled at each show(), and old nodes would otherwise pile up under the
        // new ones.
        holder->RemoveAllChildren();
        // The holder's tag is also the key in the monster map; no enemy or no entry gives null,
        // which darkens the position.
        const message::ExpeditionMonster* monster = enemy ? base::Find(enemy->m_tMonsterMap, i) : nullptr;
        holder->Add<VRangerNode>(monster)->SetPosition({-32, -32});
    }
}

}  // namespace view::expedition
