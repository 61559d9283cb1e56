/*
 * Shows which rangers can be composed from souls, in two forms, and asks for the composing. The
 * page keeps one share in percent, set through its slider; each card works out from it how many
 * souls essence replaces, and hands the result to a confirm popup, which sends the compose
 * request. The list shows progress towards each ranger instead, and its cards send the request
 * directly. Neither waits for a reply: both redraw when the compose update notification arrives,
 * and the list has the model refresh its rows first.
 */
#include "view/drawranger/compose_pages.h"

#include "message/upgrade.h"
#include "model/core/optional_picture.h"
#include "model/item/item_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/upgrade/upgrade_manager.h"
#include "model/vip/vip_manager.h"
#include "view/captive/captive_linfo.h"
#include "view/common/label_colors.h"
#include "view/core/view.h"
#include "view/ranger/ranger_looks.h"
#include "view/smithy/detail_info.h"

namespace view::drawranger {
namespace {

// Works out to -2, one below the scroll priority, so the slider and the confirm popup hear a touch
// before what listens at the scroll priority.
constexpr int PRIORITY = SCROLL_PRIORITY - 1;
// Percentage points per slider block. Blocks count from 1, so block 1 stands for 0%, block 2 for
// 5% and block 11 for 50%.
constexpr int SHARE_STEP = 5;
constexpr Color SHORT{255, 0, 0};

int64_t Owned(int32_t tmplId) {
    return FindModel<ItemManager>().GetItemNum(tmplId);
}

UpgradeManager& Growth() {
    return FindModel<UpgradeManager>();
}

// An id without a template opens nothing.
void OpenCard(int32_t tmplId) {
    if (const rules::RangerTmpl* tmpl = FindModel<RangerManager>().GetRangerTmpl(tmplId))
        captive::VCaptiveLinfo::Open(*tmpl);
}

}  // namespace

VComposeRangerNode::VComposeRangerNode(const ComposeSupply& supply) : m_supply(supply) {
    // The callbacks are bound before AddLayout, since a layout keeps the functions bound when it
    // was loaded. They read the fields at the press, so the popup gets what the latest UpdateInfo
    // worked out.
    On("OnCompose",
       [this] { VDrawRangerConfirm::Open(needsoul, needjingpo, VDrawRangerConfirm::COMPOSE, tmplid, showvalue); });
    On("OnConvert",
       [this] { VDrawRangerConfirm::Open(needsoul, needjingpo, VDrawRangerConfirm::CONVERT, tmplid, showvalue); });
    On("OnDetail", [this] { OpenCard(tmplid); });
    AddLayout("ccb/drawranger/composerangernode.ccbi");
}

// Writes the owned count capped at the need, and returns whether it suffices. With 30 needed,
// owning 12 gives "12/30" in red and false; owning 120 gives "30/30" in black and true.
bool VComposeRangerNode::ShowNeed(Label& label, int64_t owned, int32_t needed) {
    const bool isShort = owned < needed;
    label.SetText(fmt::format("{}/{}", isShort ? owned : needed, needed));
    label.SetFill(isShort ? SHORT : kBlack);
    return !isShort;
}

// The table hands back used cells that still carry another ranger's state, so visibility and
// enabling are set both ways here, not merely switched on.
void VComposeRangerNode::UpdateInfo(int32_t tmplId, int32_t percent) {
    tmplid = tmplId;
    convertper = percent;
    const auto& rangers = FindModel<RangerManager>();
    const rules::RangerTmpl* tmpl = rangers.GetRangerTmpl(tmplId);
    const rules::ComposeRangerTmpl* record = base::Find(Growth().m_tComposeTmplMapKey, tmplId);
    const bool isShown = tmpl && record;
    m_infoNode->SetVisible(isShown);
    m_nothingNode->SetVisible(!isShown);
    if (!isShown) return;
    const ComposeSupply::Row extra = base::ValueOr(m_supply.m_rows, tmplId);
    ranger::ShowQualityName(*m_namelabel, tmpl->m_sName, tmpl->m_nStar);
    ranger::ShowPortrait(*m_rangerhead, rangers.GetHeadFrameFromTmpl(tmplId));
    // Rounded down once and used in both sums, so no soul is lost or counted twice: for 30 souls
    // at 25%, 7.5 becomes 7, which adds 7 essence to the fixed amount and leaves 23 souls to pay.
    const auto byEssence = static_cast<int32_t>(std::floor(record->soulamount * percent / 100.0));
    needjingpo = extra.generalamount + byEssence;
    needsoul = record->soulamount - byEssence;
    // Both counts are shown, even when the first is short.
    const bool hasEssence = ShowNeed(*m_needjingpo, Owned(Growth().m_nJingpoItemId), needjingpo);
    const bool hasSouls = ShowNeed(*m_needhunpo, Owned(record->soulid), needsoul);
    const bool isEnough = hasEssence && hasSouls;
    m_composemenu->SetEnabled(isEnough);
    m_convertmenu->SetEnabled(isEnough);
    // Exactly one of the two buttons shows. Composing needs the consent of both the ranger model
    // and the supply row; otherwise the card offers conversion.
    const bool composes = rangers.CanCreateRanger(tmplId) && extra.cancompose == 1;
    m_composemenu->SetVisible(composes);
    m_convertmenu->SetVisible(!composes);
    // The popup's text: the ranger's name when composing, the amount gained when converting.
    showvalue = composes ? tmpl->m_sName : std::to_string(extra.composeamount);
    // Must come after the SetEnabled calls above, which would switch the button on again.
    // Conversion stays disabled for a ranger not yet owned, even when the counts suffice.
    if (!rangers.HasRanger(tmplId)) m_convertmenu->SetEnabled(false);
}

VComposeRangerPage::VComposeRangerPage(ComposeSupply supply) : m_supply(std::move(supply)) {
    On("SelectMin", [this] { SelectMin(); });
    On("SelectMax", [this] { SelectMax(); });
    AddLayout("ccb/drawranger/composerangerpage.ccbi");
    // The ids are gathered once, so a cell's index means the same ranger at every reload.
    for (const auto& [tmplId, row] : Growth().m_tComposeTmplMapKey) m_tmplIds.push_back(tmplId);
    m_list =
        NewTableView::Over(*m_scrolllayer,
                           {.NumberOfCells = [this] { return static_cast<int>(m_tmplIds.size()); },
                            .CellSize =
                                [](int) {
                                    return Size{236, 353};
                                },
                            .CellAtIndex =
                                [this](int index, const NodePtr& old) {
                                    // The table counts cells from 1, the vector from 0.
                                    auto card = ReuseCell<VComposeRangerNode>(old, m_supply);
                                    card->UpdateInfo(m_tmplIds.at(index - 1), m_selectPer);
                                    return card;
                                }},
                           {.direction = ScrollView::Axis::Horizontal, .fillOrder = TableView::FillOrder::BottomUp});
    EnableScrollBar(*m_list, m_sprScrollBarItem.Get(), 150, 820);

    const int32_t share = m_supply.m_maxShare;
    const double start = m_scrollbar->Position().x;
    // The share limit is in tenths of a percent. A limit of 500 ends the track at half the bar's
    // width less 20, and gives 500 / 50 + 1 = 11 blocks, the last of which is 50%.
    m_track = {.InitPos = start,
               .MinPos = start,
               .MaxPos = start + std::floor(m_slidebar->ContentSize().width * share / 1000.0) - 20,
               .BlockNum = share / 50 + 1,
               .EternalPos = m_scrollbar->Position().y,
               .Priority = PRIORITY};
    const auto showTip = [this] { m_selecttip->SetText(fmt::format("{}%", m_selectPer)); };
    // A limit below 50 leaves a single block and nowhere to slide, so no slider is made and
    // `m_slider` stays empty.
    if (m_track.BlockNum >= 2) {
        m_slider = Slider::Init({.MoveBegin =
                                     [this, showTip](double, int) {
                                         m_selecttip->SetVisible(true);
                                         showTip();
                                     },
                                 .MoveStep =
                                     [this, showTip](double, int block) {
                                         // The inverse of the sum in MoveBy: block 4 gives 5 * 4 -
                                         // 5 = 15%. A step updates just the tip; the cards are
                                         // reloaded once, in MoveEnd.
                                         m_selectPer = SHARE_STEP * block - SHARE_STEP;
                                         showTip();
                                     },
                                 .MoveEnd =
                                     [this](double, int) {
                                         m_selecttip->SetVisible(false);
                                         Refresh();
                                     }},
                                *m_scrollbar, m_track);
    }
    m_selecttip->SetVisible(false);
    Listen(NOTIFY_TAG::DRAWRANGER_COMPOSE_UPDATE, [this] { Refresh(); });
    Refresh();
}

// Reloading makes the cards recompute their needs, so this serves a changed share as well as
// changed item counts.
void VComposeRangerPage::Refresh() {
    m_itemnum->SetNumber(Owned(Growth().m_nJingpoItemId));
    m_list->Reload();
}

void VComposeRangerPage::SelectMin() {
    MoveBy(-1);
}

void VComposeRangerPage::SelectMax() {
    MoveBy(1);
}

// Steps the slider by whole blocks and stays within 1 to BlockNum. At 15% the block is (15 + 5) /
// 5 = 4, so a step up selects block 5, which is 20%. At the top, a player below the VIP level of
// the largest share is told to raise it; anyone else gets no message.
void VComposeRangerPage::MoveBy(int blocks) {
    const int block = (m_selectPer + SHARE_STEP) / SHARE_STEP;
    const int last = m_track.BlockNum;
    if (blocks > 0 && block >= last) {
        if (FindModel<VipManager>().GetVipLevel() < m_supply.m_maxShareVip) PopError("请提升VIP等级 获得更多兑换比例");
        return;
    }
    if (blocks < 0 && block <= 1) return;
    if (m_slider) m_slider->SelectBlock(block + blocks);
}

// Removes a confirmation already open under the same tag before adding the new one, so that they
// do not pile up.
void VDrawRangerConfirm::Open(int32_t souls, int32_t essence, Kind kind, int32_t tmplid, const std::string& shown) {
    CurScene().RemoveChildByTag(TAG);
    auto popup = CurScene().Add<VDrawRangerConfirm>(souls, essence, kind, tmplid, shown);
    popup->SetTag(TAG);
    popup->SetZ(1);
}

VDrawRangerConfirm::VDrawRangerConfirm(int32_t souls, int32_t essence, Kind kind, int32_t tmplid,
                                       const std::string& shown)
    : VeiledPopup(PRIORITY) {
    SetName(std::string(NAME));
    // Bound before the layout loads, like the cards' callbacks. The id is captured by value, so a
    // card reused behind the popup cannot change what is sent.
    On("OnCompose", [this, tmplid] {
        SendMsg(message::MsgDoComposeRanger{.m_nTmplID = tmplid});
        Close();
    });
    NodePtr root = AddLayout("ccb/drawranger/drawrangerconfirm.ccbi");
    root->SetPosition({212, 150});
    m_needhunpo->SetNumber(souls);
    m_needjingpo->SetNumber(essence);
    const bool composes = kind == COMPOSE;
    m_composenode->SetVisible(composes);
    m_composemenu->SetVisible(composes);
    m_convertnode->SetVisible(!composes);
    m_covertmenu->SetVisible(!composes);
    // No request converts souls into essence, so the convert button has nothing to send.
    m_composetip->SetText(composes ? "召唤武将" + shown : shown);
}

VDrawrangerNode::VDrawrangerNode() {
    // Cards without a usable record stay in the list, so each callback checks the record before
    // using it.
    const auto card = [this] {
        if (m_composeTmpl && m_composeTmpl->tmplid > 0) OpenCard(m_composeTmpl->tmplid);
    };
    On("OnCard", card);
    On("OnDetail", card);
    On("OnQuelle", [this] {
        if (!m_composeTmpl || m_composeTmpl->tmplid <= 0) return;
        smithy::VSmithyDetailInfo::Open(
            {.itemtmpl = FindModel<ItemManager>().GetItemTmpl(m_composeTmpl->soulid), .num = 1});
    });
    On("OnAustausch", [this] {
        if (m_composeTmpl && m_composeTmpl->tmplid > 0)
            SendMsg(message::MsgDoComposeRanger{.m_nTmplID = m_composeTmpl->tmplid});
    });
    AddLayout("ccb/drawranger/drawrangernode.ccbi");
    m_head = m_nodeHead->Add<Sprite>();
    m_head->SetAnchor({0, 0});
}

// Keeps the pointer, not a copy, for the callbacks to read at a press. Everything is first reset
// to a plain state, because the cell may have shown another record and the early return below
// skips the rest.
void VDrawrangerNode::UpdateInfo(const rules::ComposeRangerTmpl* record) {
    m_composeTmpl = record;
    m_shownode->SetVisible(true);
    m_zanwu->SetVisible(false);
    m_progressbar->SetPercent(0);
    m_menuimg1->SetVisible(true);
    m_menuimg2->SetVisible(false);
    m_head->SetVisible(false);
    m_currency->SetVisible(false);
    m_quelle->SetVisible(false);
    m_austausch->SetVisible(false);
    if (record && record->soulamount <= 0) base::Log("the soul-shard row of {} needs no souls", record->tmplid);
    // Past this check the record and its template can be dereferenced, and `soulamount` is above
    // zero, which the division for the bar relies on.
    if (!record || record->tmplid <= 0 || record->soulamount <= 0 || !record->rangerTmpl) {
        m_shownode->SetVisible(false);
        m_zanwu->SetVisible(true);
        return;
    }
    const rules::RangerTmpl& tmpl = *record->rangerTmpl;
    ranger::ShowQualityName(*m_name, tmpl.m_sName, tmpl.m_nStar);
    m_head->SetVisible(ranger::ShowPortrait(*m_head, tmpl.m_nHeadID, rules::FRAMETYPE::LIST));
    if (Picture soul = LoadIfPresent(fmt::format("view/icon/common/{}.png", record->soultype))) {
        m_currency->SetPicture(soul);
        m_currency->SetVisible(true);
    }
    // Capped for display only: 45 of 30 reads "30/30", while completeness is judged by the real
    // amount.
    const int64_t shown = std::min<int64_t>(record->haveamount, record->soulamount);
    m_proportion->SetText(fmt::format("{}/{}", shown, record->soulamount));
    const bool isComplete = record->haveamount >= record->soulamount;
    m_progressbar->SetPicture(isComplete ? "view/ranger/jindutiao_li_g.png" : "view/ranger/jindutiao_li_n.png");
    m_austausch->SetVisible(isComplete);
    m_quelle->SetVisible(!isComplete);
    // None gives an empty bar; any other amount starts from 8, so that even one soul is visible.
    // With 15 of 30 the bar stands at 8 + 92 * 0.5 = 54, and with 30 of 30 at 100.
    m_progressbar->SetPercent(shown == 0 ? 0 : 8 + 92.0 * static_cast<double>(shown) / record->soulamount);
    const bool isBest = tmpl.m_nStar > 4;
    m_menuimg1->SetVisible(!isBest);
    m_menuimg2->SetVisible(isBest);
}

VDrawrangerList::VDrawrangerList(std::optional<Point> offset) {
    SetName("VDrawrangerList");
    AddLayout("ccb/ranger/listview.ccbi");
    // Comes before the table is made, so that its first cells are counted and filled from fresh
    // rows.
    Growth().RefreshRangerList();
    const auto count = [] { return static_cast<int>(FindModel<UpgradeManager>().m_tComposeTmplMap.size()); };
    m_list = NewTableView::Over(*m_layerScroll,
                                {.NumberOfCells = count,
                                 .CellSize =
                                     [](int) {
                                         return Size{233, 442};
                                     },
                                 .CellAtIndex =
                                     [](int index, const NodePtr& old) {
                                         auto card = ReuseCell<VDrawrangerNode>(old);
                                         card->UpdateInfo(FindModel<UpgradeManager>().m_tComposeTmplMap.at(index - 1));
                                         return card;
                                     }},
                                {.direction = ScrollView::Axis::Horizontal, .pageSize = Size{233, 442}});
    EnableScrollBar(*m_list, m_sprScrollBarItem.Get(), 132, 830);
    // Brings back a scroll position the caller passed in; without one the list stays where it
    // starts.
    if (offset) m_list->SetOffset(*offset);
    Listen(NOTIFY_TAG::DRAWRANGER_COMPOSE_UPDATE, [this] {
        // The rows are refreshed before the reload, or the cells would show the old ones. The
        // red-dot notification goes out last, when model and list already agree.
        Growth().RefreshRangerList();
        m_list->Reload();
        DispatchNotification(NOTIFY_TAG::DRAWRANGER_FRIENDSHIP_UPDATEREDDOT);
    });
}

}  // namespace view::drawranger
