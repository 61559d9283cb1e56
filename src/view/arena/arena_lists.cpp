/*
 * Draws the arena's three lists from the containers that ArenaManager holds. Each list asks for
 * its row count and fills its rows through callbacks, and a row reads its entry anew by index in
 * UpdateInfo, so nothing is copied into the table itself. The records and the win rewards reload
 * on ARENA_MAIN_FRESH. The rank list is a popup that is filled when opened and does not listen for
 * changes.
 */
#include "view/arena/arena_lists.h"

#include "message/combat.h"
#include "model/arena/arena_manager.h"
#include "model/item/drop_manager.h"
#include "model/item/item_manager.h"
#include "model/ranger/ranger_manager.h"
#include "view/common/small_icon.h"
#include "view/smithy/detail_info.h"

namespace view::arena {
namespace {

constexpr Size ROW_SIZE{914, 135};
constexpr Size RANK_ROW_SIZE{654, 107};
constexpr int LIST_TAG = 1;
constexpr int ICON_TAG = 124;
constexpr int PRIORITY = SCROLL_PRIORITY - 1;
const Color GAIN{0x68, 0xd9, 0};
const Color LOSS{0xfc, 0x43, 0x36};
const Color ROW_STROKE{0x4e, 0x22, 0};

ArenaManager& Arena() {
    return FindModel<ArenaManager>();
}

// A list in the place of the layout's `m_scrollView`, inside `m_scrollNode`.
template <typename Row>
NewTableViewPtr MakeList(Node& placeholder, Node& holder, const std::function<int()>& count, Size size,
                         TableView::FillOrder order) {
    // The count is a callback, not a number, so that a Reload follows a container that has grown
    // or shrunk since the list was built.
    const DataSource source{
        .NumberOfCells = count,
        .CellSize = [size](int) { return size; },
        .CellAtIndex = [](int index, const NodePtr& oldCell) -> NodePtr {
            // An old cell may hold a row drawn for another index. It is refilled through
            // UpdateInfo, so whatever a row's UpdateInfo leaves untouched still shows the former
            // entry.
            return RefillCell<Row>(
                oldCell, [index](Row& row) { row.UpdateInfo(index); }, index);
        },
    };
    auto list = NewTableView::Over(placeholder, source, {.fillOrder = order});
    list->SetTag(LIST_TAG);
    holder.AddChild(list);
    return list;
}

void PortraitIcon(Node& holder, int32_t headId, int tag, VSmallIcon::Options options) {
    // A refilled row already has a portrait under this tag; without the removal the portraits
    // would pile up.
    holder.RemoveChildByTag(tag);
    const PortraitFrame portrait = FindModel<RangerManager>().GetPortraitFrame(headId);
    // The portrait decides frame and scale, so values the caller sets for these two are
    // overwritten.
    options.itemFrame = portrait.m_frame;
    options.scale = portrait.m_nScale;
    holder.Add<VSmallIcon>(options)->SetTag(tag);
}

}  // namespace

VArenaCameraNode::VArenaCameraNode(int index) {
    On("OnReplay", [this] {
        // The id is read at the tap, not at construction, so a reused row replays the record it
        // shows now.
        if (m_nCameraId != 0) SendMsg(message::MsgDoCameraInfo{.m_nReplayID = m_nCameraId});
    });
    AddLayout("ccb/arena/varenacameranode.ccbi");
    m_replayMenu->SetTouchPriority(PRIORITY);
    // UpdateInfo writes to the outlets, which are there only once the layout has been added.
    UpdateInfo(index);
}

void VArenaCameraNode::UpdateInfo(int index) {
    m_nIndex = index;
    const message::CameraInfo* record = base::At(Arena().m_cameraInfo, index);
    m_nCameraId = record ? record->cameraid : 0;
    // A record of id 0 carries nothing to show or replay.
    m_replayMenu->SetVisible(m_nCameraId != 0);
    if (!record || record->cameraid == 0) return;

    const bool won = record->result == rules::RESULT_TYPE::WIN;
    m_winFlag->SetVisible(won);
    m_loseFlag->SetVisible(!won);
    // The sign picks the arrow and the colour, and the number is shown without it: a change of 5
    // gives the rise sprite and a green 5, -3 the drop sprite and a red 3, and 0 the equal sprite
    // with no number.
    m_addSpr->SetVisible(record->rankchange > 0);
    m_reduceSpr->SetVisible(record->rankchange < 0);
    m_equalSpr->SetVisible(record->rankchange == 0);
    m_rankTTF->SetText(record->rankchange == 0 ? "" : fmt::format("{}", std::abs(record->rankchange)));
    m_rankTTF->SetFill(record->rankchange > 0 ? GAIN : LOSS);
    m_rankTTF->SetStroke(ROW_STROKE, 2);

    PortraitIcon(*m_headNode, record->headid, ICON_TAG,
                 {.isEnable = false, .id = static_cast<int32_t>(record->targetid), .priority = PRIORITY});
    m_enemyLvl->SetText(fmt::format("Lv{}", record->level));
    m_enemyLvl->SetFill(kWhite);
    m_enemyLvl->SetStroke(kBlack, 2);
    m_enemyName->SetText(record->name);
    m_enemyPower->SetText(fmt::format("{}", record->power));
}

NodePtr VArenaCameraMain::create() {
    NodePtr root = LoadLayout("ccb/arena/varenacameramain.ccbi");
    m_labelBarTitle->SetText("竞技战报");
    UpdateInfo();
    Listen(NOTIFY_TAG::ARENA_MAIN_FRESH, [this] { UpdateInfo(); });
    return root;
}

// Serves both the first drawing, called from create, and each later refresh: the first call builds
// the list, the others reload it.
void VArenaCameraMain::UpdateInfo() {
    const auto& info = Arena().m_challengeInfo;
    // The flag is not cleared here, so the message goes out again on each refresh for as long as
    // the manager still reports 1.
    if (info && info->haschange == 1) SendMsg(message::MsgDoViewChange{});
    if (!m_list) {
        m_list = MakeList<VArenaCameraNode>(
            *m_scrollView, *m_scrollNode, [] { return static_cast<int>(Arena().m_cameraInfo.size()); }, ROW_SIZE,
            TableView::FillOrder::BottomUp);
    } else {
        m_list->Reload();
    }
    m_emptyTip->SetVisible(Arena().m_cameraInfo.empty());
}

VArenaRewardNode::VArenaRewardNode(int index) {
    On("OnReceive", [this] {
        // The message names the tier only by its win count, so the item's template id is left in
        // the manager before the request goes out.
        Arena().tmplid = m_nTmplId;
        SendMsg(message::MsgDoGetSerialWinReward{.m_nWin = m_nWin});
    });
    AddLayout("ccb/arena/varenarewardnode.ccbi");
    UpdateInfo(index);
    // The item's mask takes the taps on the item, also while a reached tier hides it.
    const auto isOnItem = [this](Point world) { return m_itemcolor->Contains(world); };
    m_itemcolor->HandleTouches(
        {.priority = PRIORITY, .covers = isOnItem, .ended = [this, isOnItem](const Touch& touch) {
             // The touch must also end on the item; a press that slides off it opens nothing.
             if (!isOnItem(touch.position)) return;
             if (const rules::ItemTmpl* item = FindModel<ItemManager>().GetItemTmpl(m_nTmplId))
                 smithy::VSmithyDetailInfo::Open({.itemtmpl = item, .num = 1, .showtype = false});
         }});
}

// Takes two lookups: the index finds the entry with its state in m_rewardInfo, and the entry's id
// finds the tier with win count, item and condition text in m_tWinRewardMap. If either is missing
// the row stays as it was.
void VArenaRewardNode::UpdateInfo(int index) {
    m_nIndex = index;
    const message::RewardInfo* entry = base::At(Arena().m_rewardInfo, index);
    const rules::WinReward* tier = entry ? base::Find(Arena().m_tWinRewardMap, entry->id) : nullptr;
    if (!tier) return;
    m_nWin = tier->win;
    m_nTmplId = tier->tmplid;

    // A tier whose item the tables lack still names its condition, and gives the item's stand-in name.
    const DropName name = DropManager::GetDropName(DROP_TYPE::ITEM, tier->tmplid);
    m_title->SetText(fmt::format("奖励:{}*1", name.m_name));
    m_title->SetFill(GAIN);
    m_title->SetStroke(ROW_STROKE, 2);
    m_reward->SetText("");
    m_condition->SetText(tier->condesc);
    m_condition->SetFill(kWhite);
    m_condition->SetStroke(ROW_STROKE, 2);
    const int32_t wins = Arena().m_challengeInfo ? Arena().m_challengeInfo->curserialwin : 0;
    // The progress is capped at the goal: 4 wins towards 10 read (4/10), and 12 wins read (10/10).
    // Before the challenge info arrives the wins count as 0.
    m_schedule->SetText(fmt::format("({}/{})", std::min(wins, tier->win), tier->win));
    m_schedule->SetFill(GAIN);
    m_schedule->SetStroke(ROW_STROKE, 2);
    // Condition and progress are centred as one line, so both texts must be set before they are
    // measured. With widths of 300 and 100 in the 914 wide row, the line starts at (914 - 400) / 2
    // = 257 and the progress at 557; the left anchors make these the left edges.
    const double width = m_condition->ContentSize().width + m_schedule->ContentSize().width;
    const double left = (ROW_SIZE.width - width) / 2;
    m_condition->SetAnchor({0, 0.5});
    m_schedule->SetAnchor({0, 0.5});
    m_condition->SetPosition({left, 21});
    m_schedule->SetPosition({left + m_condition->ContentSize().width, 25});

    m_itembg1->SetVisible(true);
    // Every state but NOTFINISH counts as reached. It swaps the background and shows m_receive in
    // place of m_conduct and the item's mask.
    const bool reached = entry->stat != message::REWARD_TYPE::NOTFINISH;
    m_bg1->SetVisible(reached);
    m_receive->SetVisible(reached);
    m_bg2->SetVisible(!reached);
    m_itemcolor->SetVisible(!reached);
    m_conduct->SetVisible(!reached);
    if (const Picture icon = FindModel<ItemManager>().GetItemIcon(tier->tmplid)) m_itemimg->SetPicture(icon);
}

NodePtr VArenaReward::create() {
    NodePtr root = LoadLayout("ccb/arena/varenacameramain.ccbi");
    m_labelBarTitle->SetText("连胜奖励");
    // The list is built before the listener is registered, so UpdateInfo can reload it without a
    // null check.
    m_list = MakeList<VArenaRewardNode>(
        *m_scrollView, *m_scrollNode, [] { return static_cast<int>(Arena().m_rewardInfo.size()); }, ROW_SIZE,
        TableView::FillOrder::TopDown);
    m_emptyTip->SetVisible(Arena().m_rewardInfo.empty());
    Listen(NOTIFY_TAG::ARENA_MAIN_FRESH, [this] { UpdateInfo(); });
    return root;
}

void VArenaReward::UpdateInfo() {
    m_list->Reload();
    m_emptyTip->SetVisible(Arena().m_rewardInfo.empty());
}

VArenaRankNode::VArenaRankNode(int index) {
    AddLayout("ccb/arena/varenaranknode.ccbi");
    UpdateInfo(index);
}

// The row's index serves directly as the place, which is the key of both m_rankInfo and the reward
// lookup.
void VArenaRankNode::UpdateInfo(int place) {
    const message::EnemyInfo* entry = base::Find(Arena().m_rankInfo, place);
    if (!entry) return;
    m_norBg->SetVisible(place != 1);
    // The first three places have a flag of their own and no number, while all later ones share
    // flag 4: place 2 shows flag 2 alone, place 7 shows flag 4 with the text 7.
    const int flag = std::min(place, 4);
    for (int tag = 1; tag <= 4; ++tag) m_rankFlags->Child<Node>(tag).SetVisible(tag == flag);
    m_rankTTF->SetText(place <= 3 ? "" : fmt::format("{}", place));

    // The old portrait goes before the head id is tested, so that a reused row does not keep it
    // for an entry with head 0.
    m_headNode->RemoveChildByTag(1);
    if (entry->headid != 0) {
        PortraitIcon(*m_headNode, entry->headid, 1, {.isEnable = false, .priority = 0});
        m_headNode->ChildByTag(1)->SetScale(0.8);
    }
    m_levelTTF->SetText(fmt::format("NO.{}", entry->rank));
    m_levelTTF->SetFill(kWhite);
    m_levelTTF->SetStroke(kBlack, 2);
    m_nameTTF->SetText(entry->name);

    // Icon and amount are both removed before the tier is looked up; a place without a reward then
    // shows neither, whatever the row showed before.
    m_rewardNode->RemoveChildByTag(1);
    m_rewardNode->RemoveChildByTag(2);
    const rules::RankReward* tier = Arena().GetRankReward(place);
    if (!tier) return;
    const PortraitFrame frame = DropManager::GetDropDisFrame(DROP_TYPE{tier->rewardtype}, tier->rewardid);
    const auto icon = m_rewardNode->Add<VSmallIcon>(
        VSmallIcon::Options{.itemFrame = frame.m_frame, .scale = frame.m_nScale, .isEnable = false, .priority = 0});
    icon->SetScale(0.8);
    icon->SetTag(1);
    const auto amount = m_rewardNode->Add<Label>(fmt::format("{}", tier->rewardnum), 22.0);
    // The right anchor fixes the end of the number at x = 76, so longer amounts grow to the left
    // and stay inside the icon's corner.
    amount->SetAnchor({1, 0});
    amount->SetPosition({76, 3});
    amount->SetFill(kWhite);
    amount->SetStroke(kBlack, 2);
    amount->SetTag(2);
}

void VArenaRankMain::Open() {
    // The old popup has to go before the new one is added, since both carry the same tag.
    CurScene().RemoveChildByTag(TAG);
    const auto popup = CurScene().Add<VArenaRankMain>();
    popup->SetTag(TAG);
    popup->SetZ(1);
}

VArenaRankMain::VArenaRankMain() : VeiledPopup(PRIORITY) {
    SetName(std::string(NAME));
    AddLayout("ccb/arena/varenarankmain.ccbi")->SetPosition({135, 110});
    // The list needs no member here: it is never reloaded, and the holder node keeps it as a
    // child.
    auto list = MakeList<VArenaRankNode>(
        *m_scrollView, *m_scrollNode, [] { return Arena().RankListLength(); }, RANK_ROW_SIZE,
        TableView::FillOrder::TopDown);
    list->SetTouchPriority(PRIORITY);
    m_rankTip->SetFill({0xf0, 0xe6, 0x8d});
    m_rankTip->SetStroke({0x80, 0x5e, 0x14}, 2);
}

// Implements the ArenaPresenter interface, so that code which knows only the interface can open
// the rank popup without including the view.
void ArenaPopups::ShowRanks() {
    VArenaRankMain::Open();
}

}  // namespace view::arena
