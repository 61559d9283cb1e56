/*
 * Shows the captives as a horizontal row of cards, each with a ranger's name, place and capture
 * rate. The view takes the captive list once in create, and the table then fills or reuses cards
 * from it. A card keeps the captive's template from its last UpdateInfo, and its taps use that to
 * open the chapter at the captive's stage or the ranger's detail.
 */
#include "view/captive/arrest_view.h"

#include "model/chapter/chapter_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/ranger/ranger_text.h"
#include "view/captive/captive_linfo.h"
#include "view/ranger/ranger_looks.h"

namespace view::captive {
namespace {

constexpr Size CARD_SIZE{234, 442};
constexpr double SCROLL_BAR_FROM = 132;
constexpr double SCROLL_BAR_TO = 830;
constexpr int BEST_STAR = 5;
// Of the card cut, which is drawn for a card of its own size.
constexpr double PORTRAIT_SHARE = 0.62;

}  // namespace

VListNode::VListNode(const model::CaptiveEntry& entry) {
    On("OnCheck", [this] { OnCheck(); });
    On("OnCard", [this] { OnDetail(); });
    On("OnDetail", [this] { OnDetail(); });
    AddLayout("ccb/captive/arrest.ccbi");
    UpdateInfo(entry);
}

// The card shows the captive's template: a filler has none and shows the empty mark.
void VListNode::UpdateInfo(const model::CaptiveEntry& entry) {
    m_tmpl = entry.m_nID == model::CaptiveManager::FILLER_ID ? nullptr : entry.m_tCaptiveTmpl;
    const rules::RangerTmpl* ranger = m_tmpl ? m_tmpl->m_tmpl : nullptr;
    // Five stars and up switch the card to its second background and menu. A filler counts as not
    // best, so it gets the first background, but no menu.
    const bool best = ranger && ranger->m_nStar >= BEST_STAR;
    m_menu1->SetVisible(m_tmpl && !best);
    m_nodebg1->SetVisible(!best);
    m_menu2->SetVisible(m_tmpl && best);
    m_nodebg2->SetVisible(best);
    m_layerNode->SetVisible(ranger != nullptr);
    m_zanwu->SetVisible(ranger == nullptr);
    if (!ranger) return;

    ranger::ShowQualityName(*m_labelName, ranger->m_sName, ranger->m_nStar);
    m_labelPos->SetText(GetProfName(ranger->m_nProfession));
    m_location->SetText(m_tmpl->m_sPointsname);
    // The rate is stored in tenths of a percent: 125 stands for 12.5.
    m_grasp->SetText(fmt::format("{}%", base::FormatNumber(m_tmpl->m_nCaptiverate / 10.0)));
    const PortraitFrame portrait =
        FindModel<RangerManager>().GetPortraitFrame(ranger->m_nHeadID, rules::FRAMETYPE::CARD);
    // ShowPortrait's result decides the visibility, so a failed portrait does not leave a reused
    // card showing the previous one.
    m_sprPosition->SetVisible(ranger::ShowPortrait(*m_sprPosition, portrait));
    m_sprPosition->SetScale(portrait.m_nScale * PORTRAIT_SHARE);
}

void VListNode::OnCheck() {
    if (!m_tmpl) return;
    // Only a status above 1 leads to the chapter, with the way back to this list recorded first; a
    // lower one just shows the message.
    if (static_cast<int32_t>(FindModel<ChapterManager>().GetStageStatus(m_tmpl->m_nPointsid)) > 1) {
        AddReturnView(NOTIFY_TAG::RANGER_LISTVIEW_OPEN, 3);
        AddNotification(NOTIFY_TAG::VCHAPTER_OPEN, m_tmpl->m_nPointsid);
    } else {
        PopError("关卡尚未开启!");
    }
}

void VListNode::OnDetail() const {
    // The taps also reach this on a filler card, which has no template to show.
    if (m_tmpl && m_tmpl->m_nID > 0 && m_tmpl->m_tmpl) VCaptiveLinfo::Open(*m_tmpl->m_tmpl);
}

NodePtr VArrestView::create() {
    NodePtr root = LoadLayout("ccb/ranger/listview.ccbi");
    m_list = FindModel<model::CaptiveManager>().GetCaptiveList();
    const DataSource source{
        .NumberOfCells = [this] { return static_cast<int>(m_list.size()); },
        .CellSize = [](int) { return CARD_SIZE; },
        .CellAtIndex = [this](int index, const NodePtr& oldCell) -> NodePtr {
            const model::CaptiveEntry* entry = base::At(m_list, index);
            if (!entry) return nullptr;
            // A reused cell is refreshed by the lambda; a new one is constructed from the entry,
            // which fills it too.
            return RefillCell<VListNode>(
                oldCell, [&](VListNode& card) { card.UpdateInfo(*entry); }, *entry);
        },
    };
    m_table =
        NewTableView::Over(*m_layerScroll, source, {.direction = ScrollView::Axis::Horizontal, .pageSize = CARD_SIZE});
    // The table joins the parent of the layout's scroll area, as its sibling and not its child.
    m_layerScroll->Parent()->AddChild(m_table);
    EnableScrollBar(*m_table, m_sprScrollBarItem.Get(), SCROLL_BAR_FROM, SCROLL_BAR_TO);
    return root;
}

}  // namespace view::captive
