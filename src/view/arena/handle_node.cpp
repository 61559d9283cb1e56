/*
 * Shows two popups over the arena: a lineup of six positions, either the player's own or an
 * opponent's, and the purchase of more challenges. The slot decides the first one's content and
 * buttons, with 0 for the player. A challenge is sent at once when the cooldown is over; otherwise
 * a gold confirmation offers to end the cooldown. Both popups open through OpenOnScene, which
 * relies on their layouts carrying tag 1.
 */
#include "view/arena/handle_node.h"

#include "model/arena/arena_manager.h"
#include "model/core/sync_timer.h"
#include "model/currency/currency_manager.h"
#include "model/lineup/lineup_manager.h"
#include "model/ranger/ranger_manager.h"
#include "view/common/countdown.h"
#include "view/ranger/ranger_head.h"
#include "view/ranger/ranger_looks.h"

namespace view::arena {
namespace {

// Positions count from 1, as do the tags of the frames in m_rangerNode.
constexpr int POSITIONS = 6;
constexpr int PRIORITY = SCROLL_PRIORITY - 1;
constexpr Point HANDLE_AT{212, 100};
constexpr Point BUY_AT{212, 150};
// Within the head's frame, which is 88 wide in the middle of its 104: the level at the top left, and the profession's
// badge over the top right corner, its picture drawn for a larger head.
constexpr Point LEVEL_AT{14, 64};
// The frame spans 8 to 96 of the 104. At 0.55 the badge's 72 become about 40, so from 62 it
// reaches to about 102 and juts out over the frame's right edge.
constexpr Point BADGE_AT{62, 58};
constexpr double BADGE_SCALE = 0.55;
// The profession's icon in the middle of the badge's disc, 36 in its 72.
constexpr Point ICON_AT{18, 18};

ArenaManager& Arena() {
    return FindModel<ArenaManager>();
}

// The head, the level and, when its picture exists, the profession's badge; an empty frame without a template.
void ShowSlot(Node& holder, const rules::RangerTmpl* tmpl, int32_t level) {
    ranger::ShowHead(holder, tmpl, {.stars = true});
    const auto label = holder.Add<Label>(tmpl ? ranger::LevelText(level) : "", 22.0);
    label->SetAnchor({0, 0});
    label->SetPosition(LEVEL_AT);
    label->SetFill(kWhite);
    label->SetStroke(kBlack, 2);
    if (!tmpl) return;
    const auto badge = holder.Add<Sprite>();
    badge->SetPicture(LoadPicture("view/arena/bg_zhiye.png"));
    badge->SetAnchor({0, 0});
    badge->SetPosition(BADGE_AT);
    badge->SetScale(BADGE_SCALE);
    // As the badge's child the icon shrinks with it, so ICON_AT counts in unscaled units: (72 -
    // 36) / 2 = 18.
    const auto icon = badge->Add<Sprite>();
    icon->SetAnchor({0, 0});
    icon->SetPosition(ICON_AT);
    // The icon sits inside the badge, so removing the badge takes both away when there is no
    // picture for the profession.
    if (!ranger::ShowProfession(*icon, tmpl->m_nProfession)) badge->RemoveFromParent();
}

template <typename T>
void OpenOnScene(Point at, auto&&... args) {
    // At most one popup of each type stays in the scene: the former one is removed by its type's
    // tag.
    CurScene().RemoveChildByTag(T::TAG);
    const auto popup = CurScene().Add<T>(args...);
    popup->SetTag(T::TAG);
    popup->SetZ(1);
    // Moves the layout, not the popup itself. Each popup opened this way must tag its layout 1 in
    // its constructor, or there is no child to move.
    popup->ChildByTag(1)->SetPosition(at);
}

}  // namespace

void VArenaHandleNode::Open(int32_t slot) {
    OpenOnScene<VArenaHandleNode>(HANDLE_AT, slot);
}

VArenaHandleNode::VArenaHandleNode(int32_t slot) : VeiledPopup(PRIORITY) {
    SetName(std::string(NAME));
    On("OnLineup", [this] { OnLineup(); });
    On("OnChallenge", [this] { OnChallenge(); });
    AddLayout("ccb/arena/varenahandlenode.ccbi")->SetTag(1);
    for (Label* label : {&*m_rankTip, &*m_rank}) {
        label->SetFill(kWhite);
        label->SetStroke(kBlack, 2);
    }
    m_winReward->SetFill({0xef, 0xb0, 0x4e});
    m_winReward->SetStroke({0x1b, 0x0c, 0x02}, 2);
    for (Label* label : {&*m_countTip, &*m_countTTF}) {
        label->SetFill(kWhite);
        label->SetStroke({0xd2, 0, 0}, 2);
    }
    UpdateInfo(slot);
}

// Slot 0 draws the player's lineup with the button to edit it, any other slot an opponent with the
// challenge button.
void VArenaHandleNode::UpdateInfo(int32_t slot) {
    m_slot = slot;
    if (slot == 0) {
        ShowOwn();
    } else {
        ShowEnemy();
    }
}

void VArenaHandleNode::ShowOwn() {
    m_lineupMenu->SetVisible(true);
    m_challengeNode->SetVisible(false);
    m_count->SetVisible(false);
    const auto& lineups = FindModel<LineupManager>();
    const auto& rangers = FindModel<RangerManager>();
    const rules::Lineup lineup = lineups.GetLineup(rules::LINEUP_TYPE::NORMAL);
    for (int pos = 1; pos <= POSITIONS; ++pos) {
        const int64_t* id = base::Find(lineup, pos);
        // A position that is empty, still locked or filled with an unknown id ends up as null, and
        // ShowSlot then draws an empty frame.
        const rules::RangerPtr ranger = id && lineups.IsPosOpen(pos) ? rangers.GetRanger(*id) : nullptr;
        ShowSlot(m_rangerNode->Child<Node>(pos), ranger ? ranger->m_tTmpl : nullptr, ranger ? ranger->m_nLevel : 0);
    }
    m_power->SetText(fmt::format("{}", lineups.GetPower(rules::LINEUP_TYPE::NORMAL)));
}

void VArenaHandleNode::ShowEnemy() {
    m_challengeNode->SetVisible(true);
    m_lineupMenu->SetVisible(false);
    const auto* enemy = base::Find(Arena().m_enemysInfo, m_slot);
    // The buttons are switched already, but with nobody in the slot the remaining fields keep what
    // the layout gave them.
    if (!enemy) return;
    const auto& lineups = FindModel<LineupManager>();
    const auto& rangers = FindModel<RangerManager>();
    for (int pos = 1; pos <= POSITIONS; ++pos) {
        // The map counts from 0 and the positions from 1, so position 1 reads entry 0. One value
        // holds both template id and level, which the two ArenaSlot functions take apart.
        const int32_t value = enemy->rangerMap[pos - 1];
        // Whether a position is open goes by the opponent's level here, not by the player's as in
        // ShowOwn.
        const rules::RangerTmpl* tmpl = lineups.IsPosOpenByLevel(pos, enemy->level)
                                            ? rangers.GetRangerTmpl(message::ArenaSlotTmpl(value))
                                            : nullptr;
        ShowSlot(m_rangerNode->Child<Node>(pos), tmpl, message::ArenaSlotLevel(value));
    }
    m_power->SetText(fmt::format("{}", enemy->fightpower));
    m_rank->SetText(fmt::format("{}", enemy->level));
    const auto& info = Arena().m_challengeInfo;
    const int64_t due = info ? info->nextstarttime : 0;
    m_count->SetVisible(due > GetServerTime());
    RunCountdown(*m_countTTF, {.due = due, .onEnd = [this] { m_count->SetVisible(false); }});
    // The score for a win depends on the opponent's slot, not on who stands in it; a slot without
    // an entry shows 0.
    const rules::ScoreTmpl* score = base::Find(Arena().m_tScoreTmplMap, m_slot);
    m_winReward->SetText(fmt::format("{}", score ? score->winreward : 0));
}

void VArenaHandleNode::OnChallenge() {
    // Looked up again at the tap, because the opponents may have changed since the popup opened;
    // the message then carries the id of whoever holds the slot now.
    const message::EnemyInfo* enemy = Arena().GetEnemy(m_slot);
    if (!enemy) return;
    const auto& info = Arena().m_challengeInfo;
    const int64_t remaining = SecondsUntil(info ? info->nextstarttime : 0);
    // With a single second left the challenge goes straight out, with no gold asked for it.
    if (remaining > 1) {
        // A copy, so that the confirmation does not reach into this popup, which may be gone by
        // then. For the same reason it closes the popup by name.
        const int32_t slot = m_slot;
        // Rounds up: 2 and 60 seconds cost 1, 61 seconds cost (61 + 59) / 60 = 2.
        const int64_t minutesStarted = (remaining + 59) / 60;  // one gold for each minute begun
        VGoldconfirm({.m_text = "加速竞技冷却！",
                      .m_onConfirm =
                          [slot] {
                              // The speed-up message carries no slot, so the manager is told
                              // beforehand which opponent was meant.
                              Arena().m_nIndex = slot;
                              SendMsg(message::MsgDoViewSpeeded{});
                              ClosePopup(NAME);
                          },
                      .m_amount = static_cast<double>(minutesStarted)});
        return;
    }
    AddReturnView(NOTIFY_TAG::ARENA_MAINVIEW_OPEN);
    SendMsg(message::MsgDoChallengeTarget{.m_nSlot = m_slot, .m_nTargetId = enemy->id});
    Close();
}

void VArenaHandleNode::OnLineup() {
    AddReturnView(NOTIFY_TAG::ARENA_MAINVIEW_OPEN);
    Close();
    DispatchNotification(NOTIFY_TAG::LINEUP_MAINVIEW_OPEN);
}

void VArenaBuyTime::Open() {
    OpenOnScene<VArenaBuyTime>(BUY_AT);
}

// The buyable count is read once, so the number shown, the price and the amount OnBuyMax sends
// agree even if the manager's count changes meanwhile.
VArenaBuyTime::VArenaBuyTime() : VeiledPopup(PRIORITY), m_extra(FindModel<ArenaManager>().GetBuyableTimes()) {
    SetName(std::string(NAME));
    On("OnBuyOne", [this] {
        SendMsg(message::MsgDoBuyChallengeTime{.m_nCount = 1});
        Close();
    });
    On("OnBuyMax", [this] {
        SendMsg(message::MsgDoBuyChallengeTime{.m_nCount = m_extra});
        Close();
    });
    AddLayout("ccb/arena/arenabuytime.ccbi")->SetTag(1);
    const CurrencyInfo gold = FindModel<CurrencyManager>().GetCurrencyInfo(CURRENCY_TYPE::GOLD);
    if (gold.m_icon) m_currencyIcon->SetPicture(gold.m_icon);
    m_buyType->SetText("竞技");
    // The price is that of all m_extra challenges together, the amount the larger purchase asks
    // for.
    m_buyPrice->SetText(fmt::format("{}", Arena().GetBuyTimesCost(m_extra)));
    m_buyTime->SetText(fmt::format("{}", m_extra));
}

}  // namespace view::arena
