/*
 * Runs the arena's main screen, which redraws itself from ArenaManager's state on each
 * ARENA_MAIN_FRESH. The buttons mostly send a request or switch screens, and the data that a
 * request brings back is shown by the next redraw. Opponent cards are made once per slot and then
 * updated in place; a tap on one travels through CallCurrent to the screen's OnTapEnemy.
 * Challenging and refreshing both pass PassChallengeGate first. The static s_bSlideIn links the
 * refresh button to the redraws that follow it.
 */
#include "view/arena/arena_main.h"

#include "model/arena/arena_manager.h"
#include "model/core/sync_timer.h"
#include "model/currency/currency_manager.h"
#include "model/guide/guide_manager.h"
#include "model/player/player_manager.h"
#include "model/ranger/ranger_text.h"
#include "model/vip/vip_manager.h"
#include "view/arena/handle_node.h"
#include "view/common/countdown.h"
#include "view/ranger/ranger_looks.h"

namespace view::arena {
namespace {

// Opponents take the slots 1 to 3; slot 0 stands for the player in VArenaHandleNode.
constexpr int SLOTS = 3;
constexpr double FIGURE_SCALE = 4.0 / 3.0;
constexpr Point SLIDE_FROM{530, 0};
constexpr double SLIDE_TIME = 0.5;
const Color NAME_FILL{254, 206, 185};
const Color NAME_STROKE{74, 16, 3};

ArenaManager& Arena() {
    return FindModel<ArenaManager>();
}

// A missing move leaves the figure as it was. Head 0 has no model.
void PlayModel(const base::Owner& owner, Sprite& sprite, int32_t headId, std::string_view move, bool mirrored) {
    // The owner decides whose load this is: a card passes its own m_load so that it can drop a
    // pending one, the screen passes itself.
    ranger::ShowFigure(
        owner, sprite, headId,
        {.move = std::string(move), .scale = FIGURE_SCALE, .mirrored = mirrored, .blankWhileMissing = false});
}

void Outline(Label& label, Color stroke = kBlack) {
    label.SetStroke(stroke, 2);
}

}  // namespace

// Answers and also acts: on false it has already opened the purchase popup or shown the error, so
// callers just return. Missing challenge info is treated like having no challenges left.
bool PassChallengeGate() {
    const auto& info = Arena().m_challengeInfo;
    if (info && info->lastchaltime > 0) return true;
    if (Arena().GetBuyableTimes() > 0) {
        VArenaBuyTime::Open();
    } else {
        PopError("竞技次数已用完");
    }
    return false;
}

std::optional<Params> AskForOpponents() {
    SendMsg(message::MsgDoInfoEnemy{});
    return Params{};
}

VArenaEnemyNode::VArenaEnemyNode(int32_t slot, std::string_view animation) {
    // The slot is read at the tap, so a card given another slot by UpdateInfo reports the new one.
    On("OnTapEnemy", [this] { CallCurrent("OnTapEnemy", m_slot); });
    AddLayout("ccb/arena/varenaemenynode.ccbi");
    m_nameTTF->SetFill(NAME_FILL);
    m_nameTTF->SetStroke(NAME_STROKE, 2);
    Outline(*m_levelTTF);
    Outline(*m_labelLevel);
    UpdateInfo(slot, animation);
}

void VArenaEnemyNode::UpdateInfo(int32_t slot, std::string_view animation) {
    m_slot = slot;
    m_touchLayer->SetTag(slot);  // so that the tutorial and the tests find each card's tap area by its slot
    const message::EnemyInfo* enemy = Arena().GetEnemy(slot);
    SetVisible(enemy != nullptr);
    if (!enemy) return;
    // The figure is loaded again only when head or animation changes. A redraw that brings new
    // texts alone therefore leaves the running animation undisturbed.
    if (enemy->headid != m_headId || animation != m_animation) {
        m_headId = enemy->headid;
        m_animation = animation;
        // An earlier load may still be under way; disowning it first keeps its late result from
        // replacing the new figure.
        m_load.Disown();
        PlayModel(m_load, *m_animaPos, m_headId, m_animation, true);
    }
    m_levelTTF->SetText(fmt::format("NO.{}", enemy->rank));
    m_labelLevel->SetText(fmt::format("{}", enemy->level));
    m_nameTTF->SetText(enemy->name);
}

NodePtr VArenaMain::create() {
    if (!FindModel<GuideManager>().IsSystemOpen(MGR_TAG::ARENA)) {
        PopError(GetDesc("该系统尚未开启，敬请期待"));
        return nullptr;
    }
    On("OnFresh", [this] { OnFresh(); });
    On("OnOpenReward", [this] { OnOpenReward(); });
    On("OnOpenCamera", [this] { OnOpenCamera(); });
    On("OnOpenRank", [this] { OnOpenRank(); });
    On("OnExchange", [this] { OnExchange(); });
    On("OnTapSelf", [this] { OnTapSelf(); });
    // Called by each opponent card, and by the guide, with the card's slot; the screen's own layout does not.
    Offer("OnTapEnemy", [this](int tag) { OnTapEnemy(tag); });
    NodePtr root = LoadLayout("ccb/arena/varenamain.ccbi");
    Listen(NOTIFY_TAG::ARENA_MAIN_FRESH, [this] { UpdateInfo(); });
    // Has to be hidden before the first UpdateInfo: ShowCooldown plays the drop-in only when the
    // node turns from hidden to visible.
    m_countNode->SetVisible(false);
    UpdateInfo();
    for (Label* label : {&*m_countTip, &*m_countTTF}) {
        label->SetFill(kWhite);
        label->SetStroke({0xd2, 0, 0}, 2);
    }
    return root;
}

void VArenaMain::clear() {
    // The flag is static and outlives the screen; left set, it would make the opponents walk in at
    // the next opening without a refresh.
    s_bSlideIn = false;
}

void VArenaMain::UpdateInfo() {
    const auto& info = Arena().m_challengeInfo;
    // Without challenge info the terrain is 0. The name is looked up only for 1 to 4, and backdrop
    // and icon only change when a picture for the number exists.
    const int32_t terrain = info ? info->challengefield : 0;
    if (const std::string backdrop = fmt::format("view/icon/terrain/field_{}.jpg", terrain); PictureExists(backdrop))
        m_bgSprite->SetPicture(LoadPicture(backdrop));
    ShowSelf();

    m_todayField->SetText(terrain >= 1 && terrain <= 4 ? GetTerrainName(rules::TERRAIN_TYPE{terrain}) : "");
    const std::string icon = fmt::format("view/arena/field_{}.png", terrain);
    m_todayFieldIcon->SetVisible(PictureExists(icon));
    if (PictureExists(icon)) m_todayFieldIcon->SetPicture(LoadPicture(icon));
    m_scoreTTF->SetText(fmt::format("{}", FindModel<CurrencyManager>().GetCurrency(CURRENCY_TYPE::SCORE)));

    ShowCooldown();
    // Stays blank until the info is whole, so that an incomplete one is not taken for zero
    // challenges left.
    m_arenaTimes->SetText(info && info->IsWhole() ? fmt::format("{}", info->lastchaltime) : "");
    m_arenaTimesSize->SetText(
        fmt::format("{}", FindModel<VipManager>().GetVipparama(rules::VipFuncType::ARENACHALLENGEBUYTIMES)));
    ShowEnemies();
    m_cameraTips->SetVisible(info && info->haschange == 1);
    m_rewardTips->SetVisible(Arena().m_rewardChange == 1);
}

void VArenaMain::ShowSelf() {
    const rules::PlayerInfo player = FindModel<PlayerManager>().Info();
    // The player's figure is not mirrored while the opponents' are, so the two sides face each
    // other.
    PlayModel(*this, *m_selfAnimaNode, player.m_nHeadID, VArenaEnemyNode::STAND, false);
    const auto& info = Arena().m_challengeInfo;
    m_selfLevelTTF->SetText(info && info->IsWhole() ? fmt::format("NO.{}", info->rank) : "");
    Outline(*m_selfLevelTTF);
    m_labelLevel->SetText(fmt::format("{}", player.m_nLevel));
    Outline(*m_labelLevel);
    m_selfNameTTF->SetText(player.m_sName);
    m_selfNameTTF->SetFill(NAME_FILL);
    m_selfNameTTF->SetStroke(NAME_STROKE, 2);
}

void VArenaMain::ShowCooldown() {
    const auto& info = Arena().m_challengeInfo;
    const int64_t due = info && info->IsWhole() ? info->nextstarttime : 0;
    RunCountdown(*m_countTTF, {.due = due, .onEnd = [this] { m_countNode->SetVisible(false); }});
    const int64_t remaining = SecondsUntil(due);
    // The drop-in plays once per cooldown: later redraws find the node visible and leave it alone.
    // A cooldown that has run out is hidden here as well as by the countdown's own end.
    if (remaining > 0 && !m_countNode->IsVisible()) {
        m_countNode->SetVisible(true);
        Play("falldown");
    } else if (remaining <= 0) {
        m_countNode->SetVisible(false);
    }
}

void VArenaMain::ShowEnemies() {
    // Finds each slot's card by its tag and updates it, or adds it on first use. Captured by value
    // in the sequence below, since it runs there after ShowEnemies has returned.
    const auto update = [this](std::string_view animation) {
        for (int32_t slot = SLOTS; slot >= 1; --slot) {
            Node& holder = m_enemiesNode->Child<Node>(slot);
            if (auto* card = dynamic_cast<VArenaEnemyNode*>(holder.ChildByTag(slot).get())) {
                card->UpdateInfo(slot, animation);
            } else {
                holder.Add<VArenaEnemyNode>(slot, animation)->SetTag(slot);
            }
        }
    };
    if (!s_bSlideIn) {
        update(VArenaEnemyNode::STAND);
        return;
    }
    // A redraw in mid-slide starts the slide over. Stopping also discards the step that enables
    // the refresh button, but the new sequence ends with the same step.
    m_enemiesNode->StopAllActions();
    // The row is hidden and moved aside before its cards change, so the new opponents are first
    // seen at the edge. They walk for the half second of the move and then stand, and the refresh
    // button is disabled for that time.
    m_enemiesNode->Run(Sequence(Hide(), Place(SLIDE_FROM),
                                Call(*this,
                                     [this, update] {
                                         m_btnsx->SetEnabled(false);
                                         update(VArenaEnemyNode::MOVE);
                                     }),
                                Show(), MoveTo(SLIDE_TIME, {0, 0}), Call(*this, [this, update] {
                                    update(VArenaEnemyNode::STAND);
                                    m_btnsx->SetEnabled(true);
                                })));
}

void VArenaMain::OnFresh() {
    if (!PassChallengeGate()) return;
    SendMsg(message::MsgDoInfoEnemy{});
    // Only marks the slide; it starts with the next redraw, which reads the flag in ShowEnemies.
    s_bSlideIn = true;
}

void VArenaMain::OnOpenReward() {
    // The way back is recorded before the other screen opens, so that closing it leads here again;
    // the records and the exchange do the same.
    AddReturnView(NOTIFY_TAG::ARENA_MAINVIEW_OPEN);
    DispatchNotification(NOTIFY_TAG::ARENA_REWARD_OPEN);
}

void VArenaMain::OnOpenCamera() {
    AddReturnView(NOTIFY_TAG::ARENA_MAINVIEW_OPEN);
    DispatchNotification(NOTIFY_TAG::ARENA_CAMERA_OPEN);
}

void VArenaMain::OnOpenRank() {
    // The arena stays on screen behind the rank popup, so no return view is added.
    SendMsg(message::MsgDoRequireRank{});
}

void VArenaMain::OnExchange() {
    AddReturnView(NOTIFY_TAG::ARENA_MAINVIEW_OPEN);
    DispatchNotification(NOTIFY_TAG::MALL_MALL_OPEN, 2);
}

void VArenaMain::OnTapEnemy(int32_t slot) {
    if (PassChallengeGate()) VArenaHandleNode::Open(slot);
}

void VArenaMain::OnTapSelf() {
    // Slot 0 selects the own lineup. Looking at it costs no challenge, hence no gate.
    VArenaHandleNode::Open(0);
}

}  // namespace view::arena
