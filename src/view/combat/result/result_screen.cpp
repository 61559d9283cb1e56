/*
 * Builds the result screen for the battle held by CombatManager. The create method registers the
 * callbacks, loads the layout, puts the battlefield in the background and hands over to ShowWin or
 * ShowLoss. A win hides the menu and the information until the InfoShow callback reveals them and
 * starts the rewards; a loss shows its hint and the menu at once.
 */
#include "view/combat/result/result_screen.h"

#include "message/chapter.h"
#include "model/chapter/chapter_manager.h"
#include "model/combat/combat_manager.h"
#include "platform/scene/particles.h"
#include "view/chapter/star_change_popup.h"
#include "view/combat/battle_art.h"
#include "view/core/view_manager.h"

namespace view::combat {
namespace {

std::string FailHint(const rules::CombatField& field) {
    const rules::CombatConfig& config = FindModel<CombatManager>().m_CombatConfig;
    int32_t id = field.GetFailHint();
    // An id of 0 means that the battle names no hint of its own, so one is drawn from the
    // configured list. Draws count from 1, hence the step back to an index: a draw of 1 takes
    // entry 0.
    if (id == 0 && !config.randomHint.empty())
        id = config.randomHint[GetRandom().Draw(1, std::ssize(config.randomHint)) - 1];
    return base::ValueOr(config.failHint, id);
}

}  // namespace

bool VCombatResult::MayOpen() {
    return FindModel<CombatManager>().m_curField != nullptr;
}

NodePtr VCombatResult::create() {
    const rules::CombatField& field =
        base::Require(FindModel<CombatManager>().m_curField, "battle to show the result of");
    LoadCombatSheets();
    On("OnClose", OnClose);
    On("OnReChallenge",
       [] { SendMsg(message::MsgDoChapterChlg{.m_nStageTag = FindModel<ChapterManager>().m_nPreChallengeId}); });
    Offer("OnReplay", [] {});  // for a layout with a replay button
    On("InfoShow", [this] { InfoShow(); });
    On("PlayParticle", [this] { m_nodeParticle->Add<Particles>("effect/particle/boom_2.plist"); });
    NodePtr root = LoadLayout("ccb/combat/combatresult.ccbi");

    const SpritePtr battlefield = MakeBattlefield(field);
    battlefield->SetAnchor({0.5, 0.5});
    m_nodeBG->AddChild(battlefield);
    GetAudio().StopMusic();
    // Any announced result other than WIN is shown as a loss.
    field.Record().AnnouncedResult() == rules::RESULT_TYPE::WIN ? ShowWin(field) : ShowLoss(field);
    return root;
}

void VCombatResult::OnClose() {
    Views().OpenReturnView();
    chapter::VStarBox::Open();
}

void VCombatResult::ShowWin(const rules::CombatField& field) {
    m_nodeFire->Add<Particles>("effect/particle/fire_1.plist");
    m_nodeFire->Add<Particles>("effect/particle/fire_2.plist");
    m_nodeJet->Add<Particles>("effect/particle/jet_1.plist");
    // Kept for InfoShow, which runs later and is not given the battle.
    m_rewards = field.Record().m_tRewards;
    m_nodeWin->SetVisible(true);
    m_nodeInfo->SetVisible(false);
    m_menu->SetVisible(false);
    m_nodeFailed->SetVisible(false);
    // Has to come before InfoShow, since the reward board decides when to present the level and
    // can do so only once it has been taken.
    m_levelUp.TakeLevelUp();
    if (field.GetCombatSource() == rules::COMBAT_SOURCE::CHAPTER) m_btnReChallenge->SetVisible(true);
    GetAudio().PlayEffect(FindModel<CombatManager>().m_CombatConfig.soundEffect.win);
    Play("combatwin");
}

void VCombatResult::ShowLoss(const rules::CombatField& field) {
    m_nodeFailed->SetVisible(true);
    m_labelFailHint->SetText(FailHint(field));
    m_nodeWin->SetVisible(false);
    m_nodeInfo->SetVisible(false);
    // The level-up flag is not taken on this path, so the node is hidden directly.
    m_nodeLvUp->SetVisible(false);
    m_menu->SetVisible(true);
    Play("combatfailed");
    GetAudio().PlayEffect(FindModel<CombatManager>().m_CombatConfig.soundEffect.lose);
}

void VCombatResult::InfoShow() {
    m_nodeInfo->SetVisible(true);
    // Without rewards there is nothing to count up, and ShowLoss has already shown the menu.
    if (!m_rewards) return;
    m_rewardBoard.Show(*m_rewards);
    m_menu->SetVisible(true);
}

}  // namespace view::combat
