/*
 * Fills three panels and an opponent card from two sources: the state handed in at construction,
 * and the live models for opponents, the challenge record, the lineup, VIP limits and silver. Each
 * constructor wires its taps, loads its layout and then calls UpdateInfo, which can run again and
 * reuses what it built: cards by tag, lineup nodes by position, rank texts by the last rank shown.
 * The challenge panel passes its state pointer on to the cards it creates. Only the lineup panel
 * listens for a notification; the others change when UpdateInfo is called.
 */
#include "view/arena/older_panels.h"

#include <cmath>

#include "message/playerctrl.h"
#include "model/arena/arena_manager.h"
#include "model/currency/currency_manager.h"
#include "model/item/item_manager.h"
#include "model/lineup/lineup_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/vip/vip_manager.h"
#include "view/arena/handle_node.h"
#include "view/common/countdown.h"
#include "view/common/label_colors.h"
#include "view/common/small_icon.h"
#include "view/core/view.h"
#include "view/lineup/drag_layer.h"
#include "view/lineup/pos_anima.h"
#include "view/lineup/pos_node.h"
#include "view/ranger/ranger_looks.h"
#include "view/smithy/detail_info.h"

namespace view::arena::older {
namespace {

using message::CHALLENGE_TYPE;
using rules::LINEUP_TYPE;

const Color INFO_FILL{0xfc, 0xad, 0x44};
const Color RANK_STROKE{0x9b, 0x72, 0x30};
const Color PRICE_FILL{0xf1, 0xe6, 0x8d};
const Color PRICE_STROKE{0x81, 0x5d, 0x17};
const Color FAME_SHORT{0x97, 0, 0};
constexpr double STROKE = 2;
constexpr int INFO_LABELS = 8;
constexpr int RANK_LABELS = 4;
constexpr int PRICE_LABEL = 5;
constexpr int REWARD_ICONS = 3;
constexpr double ICON_STEP = 121;
constexpr double ICON_ROW = 406;
constexpr Point COUNT_CORNER{93, 7};
constexpr double COUNT_SIZE = 26;

ArenaManager& Arena() {
    return FindModel<ArenaManager>();
}

// A lineup type without a stored power reads "0"; the contains check also keeps at() from
// throwing.
std::string PowerText(LINEUP_TYPE type) {
    const auto& powers = FindModel<LineupManager>().m_powerInfo;
    return powers.contains(type) ? base::FormatNumber(powers.at(type)) : "0";
}

// Labels are found by their tags, 1 to count. A tag the layout lacks, or one that is no label, is
// skipped.
void PaintLabels(Node& holder, int count, const std::function<void(Label&)>& paint) {
    for (int tag = 1; tag <= count; ++tag) {
        if (const LabelPtr label = holder.ChildByTag<Label>(tag)) paint(*label);
    }
}

}  // namespace

// Centres n icons, ICON_STEP apart, in a row ICON_ROW wide, with i counting from 1. For n = 3 the
// margin is floor((406 - 363) / 2) = 21, so the icons stand at 21, 142 and 263; a single icon
// stands at 142.
double RewardIconX(int i, int n) {
    return std::floor((ICON_ROW - ICON_STEP * n) / 2) + (i - 1) * ICON_STEP;
}

std::string SilverPriceText(int64_t amount) {
    // Both bounds are exclusive and the rounding is to whole units: 10000 stays in full, 15000
    // becomes 2万 and 150000000 becomes 2亿. Dividing by a floating-point number keeps the fraction
    // that round needs.
    if (amount > 100000000) return base::FormatNumber(std::round(amount / 100000000.0)) + GetDesc("亿");
    if (amount > 10000) return base::FormatNumber(std::round(amount / 10000.0)) + GetDesc("万");
    return std::to_string(amount);
}

VArenaEnemyNode::VArenaEnemyNode(int32_t index, OlderArenaStatePtr state) : m_state(std::move(state)) {
    // The handlers read m_index when tapped, so a card moved to another index by UpdateInfo acts
    // on the opponent it now shows.
    On("OnFight", [this] { OnFight(); });
    On("OnDetail", [this] {
        if (const message::EnemyInfo* enemy = base::Find(Arena().m_enemysInfo, m_index))
            SendMsg(message::MsgDoViewPlayer{.pid = enemy->id});
    });
    On("OnAvenge", [this] { OnAvenge(); });
    SetContentSize(AddLayout("ccb/arena/arenaenemynode.ccbi")->ContentSize());
    // Set before UpdateInfo, which reads it to enable the avenge button. A limit of 5 with 2
    // bought leaves 3; more bought than the limit allows counts as 0.
    m_buyableRevenges = std::max(
        FindModel<VipManager>().GetVipparama(rules::VipFuncType::ARENAREVENGEBUYTIMES) - m_state->lastevengebuytime, 0);
    UpdateInfo(index);
}

// Looks the opponent up again at the tap, since the list may have changed since the card was
// drawn; if the index is gone, nothing is sent. The request carries both the slot and the id.
void VArenaEnemyNode::OnFight() const {
    const message::EnemyInfo* enemy = base::Find(Arena().m_enemysInfo, m_index);
    if (!enemy) return;
    AddReturnView(NOTIFY_TAG::ARENA_MAINVIEW_OPEN, 1);
    SendMsg(message::MsgDoChallengeTarget{.m_nSlot = m_index, .m_nTargetId = enemy->id});
}

// A revenge itself would need a request that the server does not have.
void VArenaEnemyNode::OnAvenge() const {
    if (m_state->lastevengetime <= 0 && m_buyableRevenges > 0) VArenaBuyTime::Open();
}

// Shows the opponent only while a run is under way and the index holds a real opponent; otherwise
// the card switches to its empty node and returns before touching the rest.
void VArenaEnemyNode::UpdateInfo(int32_t index) {
    m_index = index;
    const message::EnemyInfo* enemy = base::Find(Arena().m_enemysInfo, index);
    const bool shown = enemy && enemy->IsOpponent() && m_state->challengeing;
    m_nothingNode->SetVisible(!shown);
    m_infoNode->SetVisible(shown);
    if (!shown) return;

    const OlderEnemy older = base::ValueOr(m_state->enemies, index);
    // An empty name is shown as one space, so the label is not given an empty string.
    m_nameLable->SetText(enemy->name.empty() ? " " : enemy->name);
    if (const OfficerTmpl* officer = base::Find(m_state->m_tOfficerMap, older.officerid))
        SetQualityColors(*m_nameLable, officer->quality, STROKE);
    ranger::ShowPortrait(*m_headIcon, FindModel<RangerManager>().GetPortraitFrame(enemy->headid));
    m_enemyPower->SetNumber(enemy->fightpower);
    // This map is keyed by the opponent's own pos, while the enemies map above is keyed by the
    // card's index.
    m_getFame->SetText("+" + base::FormatNumber(base::ValueOr(m_state->m_tEnemyMap, enemy->pos)));

    // Exactly one of the two menus shows. An opponent in state CANTCHALLENGE keeps the fight menu,
    // with its button disabled.
    const bool avenges = older.challengestate == ENEMY_CHALLENGE_TYPE::AVENGE;
    m_fightMenu->SetVisible(!avenges);
    m_avengeMenu->SetVisible(avenges);
    m_btnFight->SetEnabled(older.challengestate == ENEMY_CHALLENGE_TYPE::CANCHALLENGE);
    // Enabled when a revenge is left or can still be bought; a tap opens the purchase only in the
    // second case, with none left.
    m_btnAvenge->SetEnabled(m_buyableRevenges > 0 || m_state->lastevengetime > 0);
}

VArenaChallenge::VArenaChallenge(OlderArenaStatePtr state) : m_state(std::move(state)) {
    // Changing the lineup, ending the run and taking the reward went through a tag of the earlier arena's.
    On("OnChangeLineup", [] {});
    On("OnEndChallenge", [] {});
    On("OnGetReward", [] {});
    SetContentSize(AddLayout("ccb/arena/arenachallenge.ccbi")->ContentSize());
    SetColor();
    UpdateInfo();
}

void VArenaChallenge::SetColor() {
    PaintLabels(*m_infoNode, INFO_LABELS, [](Label& label) { label.SetFill(INFO_FILL); });
}

// Without a challenge record the summary and buttons stay as they are, but the cards are still
// created or refreshed.
void VArenaChallenge::UpdateInfo() {
    const auto& info = Arena().m_challengeInfo;
    if (info) {
        const int32_t field = info->challengefield;
        // Each picture is replaced only if its file loads, so a field without one keeps the
        // picture already there.
        if (const Picture icon = LoadPicture(fmt::format("view/icon/terrain/field_{}.png", field)))
            m_fieldIcon->SetPicture(icon);
        if (const Picture desc = LoadPicture(fmt::format("view/icon/terrain/field_desc{}.png", field)))
            m_fieldDesc->SetPicture(desc);
        m_totalFame->SetNumber(m_state->accumulatefame);
        m_serialWin->SetNumber(info->curserialwin);
        m_arenaPower->SetText(PowerText(LINEUP_TYPE::ARENA));
        m_arenaTime->SetNumber(info->lastchaltime);
        RunCountdown(*m_leftTime, {.due = info->nextstarttime});
        ShowButtons();
    }
    for (int32_t index = 1; index <= CARDS; ++index) {
        // The first call creates the cards and later calls refresh them, found again by the tag
        // set below. A new card needs no UpdateInfo here because its constructor already runs it.
        // Cards 1 to 4 stand at x = 0, 230, 460 and 690.
        if (const auto card = m_enemyNode->ChildByTag<VArenaEnemyNode>(index)) {
            card->UpdateInfo(index);
            continue;
        }
        const auto card = m_enemyNode->Add<VArenaEnemyNode>(index, m_state);
        card->SetTag(index);
        card->SetX((index - 1) * CARD_STEP);
    }
}

// Needs m_challengeInfo to be set, which UpdateInfo checks before calling. A run under way leaves
// only the end menu and takes precedence over the rest. While cooling, the lineup menu stays
// hidden even with no reward to take; otherwise a waiting reward takes the lineup menu's place.
void VArenaChallenge::ShowButtons() {
    const bool cools = Arena().m_challengeInfo->challengestat == CHALLENGE_TYPE::COLDING;
    if (m_state->challengeing) {
        m_rewardMenu->SetVisible(false);
        m_lineupMenu->SetVisible(false);
        m_endMenu->SetVisible(true);
    } else if (cools) {
        m_lineupMenu->SetVisible(false);
        m_endMenu->SetVisible(false);
        m_rewardMenu->SetVisible(m_state->canGetReward);
    } else {
        m_rewardMenu->SetVisible(m_state->canGetReward);
        m_lineupMenu->SetVisible(!m_state->canGetReward);
        m_endMenu->SetVisible(false);
    }
}

VArenaLineup::VArenaLineup(OlderArenaStatePtr state) : m_state(std::move(state)) {
    On("OnStartChallenge", [this] { OnStartChallenge(); });
    const NodePtr root = AddLayout("ccb/arena/arenalineup.ccbi");
    SetContentSize(root->ContentSize());
    // Must exist before the first UpdateInfo, which passes it by reference to each position node
    // it creates.
    m_dragLayer = root->Add<lineup::VDragLayer>();
    Listen(NOTIFY_TAG::LINEUP_INFO_UPDATE, [this] { UpdateInfo(); });
    UpdateInfo();
    m_scrollLayer->SetTouchEnabled(false);
}

rules::RangerPtr VArenaLineup::RangerAt(int32_t pos) const {
    return FindModel<RangerManager>().GetRanger(
        base::ValueOr(FindModel<LineupManager>().GetLineup(LINEUP_TYPE::ARENA), pos));
}

// Without a record nothing counts as bought, so the full VIP limit is left; the result does not go
// below 0.
int32_t VArenaLineup::BuyableChallenges() const {
    const auto& info = Arena().m_challengeInfo;
    const int32_t bought = info ? info->lastchalbuytime : 0;
    return std::max(FindModel<VipManager>().GetVipparama(rules::VipFuncType::ARENACHALLENGEBUYTIMES) - bought, 0);
}

// Starting a run would need a request that the server does not have; buying more challenges is still there.
void VArenaLineup::OnStartChallenge() const {
    const auto& info = Arena().m_challengeInfo;
    // A missing record is treated like one with no challenges left.
    if ((!info || info->lastchaltime <= 0) && BuyableChallenges() > 0) VArenaBuyTime::Open();
}

// The tag of each anchor in the layout is the lineup position it stands for. Position nodes and
// figures are made at the first pass and kept in maps, so a lineup change only updates them with
// the ranger now at that position. A position without a ground node gets no figure.
void VArenaLineup::UpdateInfo() {
    const auto& info = Arena().m_challengeInfo;
    // Field 1 stands in when there is no record; it also gives the terrain of the figures and the
    // dial's angle below.
    const int32_t field = info ? info->challengefield : 1;
    for (const NodePtr& anchor : m_iconPosNode->Children()) {
        const int32_t pos = anchor->Tag();
        if (!m_positions.contains(pos)) {
            // Clears whatever the layout put under the anchor before the position node takes its
            // place.
            anchor->RemoveAllChildren();
            m_positions[pos] = lineup::VPosNode::create(pos, *this, *m_dragLayer);
            anchor->AddChild(m_positions[pos]);
        }
        m_positions[pos]->UpdateInfo(RangerAt(pos));
        if (const NodePtr ground = m_nodeAnimation->ChildByTag(pos)) {
            if (!m_figures.contains(pos)) m_figures[pos] = ground->Add<lineup::VPosAnima>();
            m_figures[pos]->UpdateInfo(RangerAt(pos), rules::TERRAIN_TYPE{field});
        }
    }
    m_labelFightPower->SetText(PowerText(LINEUP_TYPE::ARENA));
    // Each field is a quarter turn from the last: field 1 gives 360, a full turn, field 2 gives
    // 270 and field 4 gives 90.
    m_sprRotate->SetRotation(360 - 90 * (field - 1));
    // The check of info comes first because the rest reads through it. Having none left still
    // enables the button if more can be bought, as the tap then opens the purchase.
    m_btnChallenge->SetEnabled(info && info->challengestat == CHALLENGE_TYPE::CANCHALLENGE &&
                               (info->lastchaltime > 0 || BuyableChallenges() > 0));
}

VArenaOfficer::VArenaOfficer(OlderArenaStatePtr state) : m_state(std::move(state)) {
    // Taking the daily reward and rising a rank went through requests of the earlier arena's.
    On("OnGetReward", [] {});
    On("OnUpOfficial", [] {});
    SetContentSize(AddLayout("ccb/arena/arenaofficial.ccbi")->ContentSize());
    SetColor();
    UpdateInfo();
}

// Treats the current and the next rank's holders alike; the price label is looked up by its own
// tag and may be absent from either.
void VArenaOfficer::SetColor() {
    for (Node* holder : {m_curNode.Get().get(), m_nextNode.Get().get()}) {
        PaintLabels(*holder, RANK_LABELS, [](Label& label) {
            label.SetFill(kWhite);
            label.SetStroke(RANK_STROKE, STROKE);
        });
        if (const LabelPtr price = holder->ChildByTag<Label>(PRICE_LABEL)) {
            price->SetFill(PRICE_FILL);
            price->SetStroke(PRICE_STROKE, STROKE);
        }
    }
}

// Fills one half of the panel, for the current or the next rank. Quality 1 leaves the name's
// colours alone. Effect lines go to labels tagged from 1, and a line without a label is dropped.
// Icons are rebuilt from nothing, at most REWARD_ICONS of them.
void VArenaOfficer::ShowRank(const OfficerTmpl& officer, Label& name, Node& effects, Node& icons) {
    name.SetText(officer.name);
    if (officer.quality > 1) SetQualityColors(name, officer.quality, STROKE);
    for (size_t i = 0; i < officer.effectdesc.size(); ++i) {
        if (const LabelPtr line = effects.ChildByTag<Label>(static_cast<int>(i + 1)))
            line->SetText(officer.effectdesc[i]);
    }
    icons.RemoveAllChildren();
    const int n = std::min(static_cast<int>(officer.itemlist.size()), REWARD_ICONS);
    for (int i = 1; i <= n; ++i) {
        const auto [itemId, itemNum] = officer.itemlist[i - 1];
        // The lambda captures its own copy of the count, because the tap comes long after this
        // pass of the loop has ended.
        const auto icon = icons.Add<VSmallIcon>(VSmallIcon::Options{
            .itemFrame = FindModel<ItemManager>().GetItemIcon(itemId),
            .scale = 1,
            .clickFunc = [itemNum = itemNum](int32_t id) { ClickFunc(id, itemNum); },
            .id = itemId,
        });
        icon->SetTag(i);
        icon->SetX(RewardIconX(i, n));
        const auto count = icon->Add<Label>(GetAmountText::INFINITE(itemNum), COUNT_SIZE);
        // Anchored at its right edge, so a longer count grows to the left and stays on the icon.
        count->SetAnchor({1, 0});
        count->SetPosition(COUNT_CORNER);
        count->SetFill(kWhite);
        count->SetStroke(kBlack, STROKE);
    }
}

void VArenaOfficer::UpdateInfo() {
    const int32_t rank = m_state->officerlevel;
    const OfficerTmpl* next = base::Find(m_state->m_tOfficerMap, rank + 1);
    // The rank texts and icons are rebuilt only on the first call or after a change of rank;
    // hasMake forces the first build whatever the rank. The lookup of the next rank stands outside
    // because the button below needs it every time.
    if (!hasMake || officerid != rank) {
        if (const OfficerTmpl* current = base::Find(m_state->m_tOfficerMap, rank))
            ShowRank(*current, *m_curOfficial, *m_curEffect, *m_curRewardIcon);
        m_nothing->SetVisible(!next);
        m_nextNode->SetVisible(next != nullptr);
        if (next) {
            ShowRank(*next, *m_nextOfficial, *m_nextEffect, *m_nextRewardIcon);
            m_nextFame->SetNumber(next->needfame);
            // Fame equal to the need counts as enough, in line with the >= that enables the button
            // below: with 500 needed, 499 shows dark red without a stroke and 500 shows white.
            if (next->needfame > m_state->fame) {
                m_nextFame->SetFill(FAME_SHORT);
                m_nextFame->SetStroke(kBlack, 0);
            } else {
                m_nextFame->SetFill(kWhite);
                m_nextFame->SetStroke(RANK_STROKE, STROKE);
            }
            m_officialPrice->SetText(SilverPriceText(next->needcoin));
        }
    }
    m_curFame->SetNumber(m_state->fame);
    m_btnReward->SetEnabled(m_state->officerrewardstat == 0);
    // At the highest rank there is no rank to rise to.
    const int32_t silver = FindModel<CurrencyManager>().GetCurrency(CURRENCY_TYPE::COIN);
    m_btnUpOfficial->SetEnabled(next && silver >= next->needcoin && m_state->fame >= next->needfame);
    hasMake = true;
    officerid = rank;
}

void VArenaOfficer::ClickFunc(int32_t itemid, int32_t itemnum) {
    smithy::VSmithyDetailInfo::Open(
        {.itemtmpl = FindModel<ItemManager>().GetItemTmpl(itemid), .num = itemnum, .showtype = false});
}

}  // namespace view::arena::older
