/*
 * Builds academy views from their layouts: a ranger popup with a black tint, a realization screen,
 * a book cell and a scrolled list of such cells. The screen takes its ranger id and slot icons
 * from the notification that opens it and sends the learn request from its button. The list keeps
 * template pointers in m_books, and its table asks for cells by index.
 */
#include "view/taixue/prototypes.h"

#include "common/text.h"
#include "message/kungfu.h"
#include "model/core/optional_picture.h"
#include "model/ranger/ranger_manager.h"
#include "model/shop/shop_manager.h"
#include "view/ranger/ranger_looks.h"

namespace view::taixue {
namespace {

constexpr int SLOTS = 5;
constexpr int DESC_LIMIT = 10;
// Four cells of 120 make up the page height of 480.
constexpr Size PAGE{370, 480};
constexpr Size CELL{370, 120};

Picture ItemIcon(int32_t iconId) {
    return LoadIfPresent(fmt::format("view/icon/item/{}.png", iconId));
}

}  // namespace

void VRangerInfo::Open(const rules::RangerPtr& ranger) {
    if (!ranger || ranger->m_nID == 0) return;
    CurScene().Add<VRangerInfo>(*ranger)->SetZ(Z_ORDER);
}

VRangerInfo::VRangerInfo(const rules::Ranger& ranger) : VRangerTotalInfo(ranger, "ccb/taixue/rangerinfo.ccbi") {
    SetTint(kBlack);
}

NodePtr VmainRealization::create() {
    const Params& params = curNotifyParam();
    m_rangerId = params.Int64(1);
    On("OnStartPractice", [this] { SendMsg(message::MsgDoLearnKf{.m_nRangerID = m_rangerId, .m_nBookID = m_book}); });
    NodePtr root = LoadLayout("ccb/taixue/mainrealization.ccbi");
    const rules::RangerPtr ranger = FindModel<RangerManager>().GetRanger(m_rangerId);
    // Without a known ranger the screen still opens, showing the layout as loaded.
    if (!ranger || ranger->m_nID <= 0 || !ranger->m_tTmpl) return root;
    ranger::ShowQualityName(*m_rangername, ranger->m_sName, ranger->m_nQuality);
    // The head of the ranger, where the prototype looked for an item of that id.
    ranger::ShowPortrait(*m_headimge, ranger->m_tTmpl->m_nHeadID);
    kungfu_name->SetText("");
    const auto icons = params.Record<const std::vector<int32_t>>(2);
    // The slot sprites are tagged 0 to 4, matching the indexes of the icon list. With three icons,
    // tags 0 to 2 are filled while 3 and 4 keep the layout's state.
    for (int slot = 0; slot < SLOTS; ++slot) {
        auto sprite = node_slot->ChildByTag<Sprite>(slot);
        if (!sprite || !icons || slot >= static_cast<int>(icons->size())) continue;
        // With no picture for the id the sprite keeps the layout's one but is shown all the same.
        if (Picture icon = ItemIcon(icons->at(slot))) sprite->SetPicture(icon);
        sprite->SetVisible(true);
    }
    return root;
}

VPrototypeBook::VPrototypeBook(const rules::ItemTmpl* tmpl) {
    On("OnCheck", [] {});
    AddLayout("ccb/taixue/kungfu.ccbi");
    m_kungfulayer->SetVisible(tmpl != nullptr);
    m_zanwu->SetVisible(tmpl == nullptr);
    if (!tmpl) return;
    m_gou->SetVisible(false);
    if (Picture icon = ItemIcon(tmpl->m_nIconID)) m_kungfuimg->SetPicture(icon);
    m_kungfuname->SetText(tmpl->m_sName);
    const std::string desc = tmpl->m_sDesc;
    // strSub counts from 1, so a text of length 12 becomes its first 10 characters and three dots,
    // while one of length 10 stays whole.
    m_kungfudes->SetText(common::strLength(desc) > DESC_LIMIT ? common::strSub(desc, 1, DESC_LIMIT).value_or("") + "..."
                                                              : desc);
}

VraealizationList::VraealizationList() {
    AddLayout("ccb/taixue/scrolllist.ccbi");
    // The templates of the player's books, which the prototype meant to list.
    for (const BookItem& book : ShopManager::GetImeBook(1)) m_books.push_back(book.m_tTmpl);
    m_scroll = std::make_shared<ScrollView>(m_layerScroll->ContentSize(), ScrollView::Axis::Vertical);
    m_scroll->SetPageSize(PAGE);
    m_scroll->SetPosition(m_layerScroll->Position());
    AddChild(m_scroll);
    m_list = OldTableView::Init({.NumberOfCells = [this] { return static_cast<int>(m_books.size()); },
                                 .CellSize = [](int) { return CELL; },
                                 .CellAtIndex = [this](int index, const NodePtr&) -> NodePtr {
                                     // The table passes indexes from 1, so index 1 reads
                                     // m_books[0]. A null template gives a placeholder cell.
                                     return std::make_shared<VPrototypeBook>(m_books.at(index - 1));
                                 }},
                                *m_scroll);
    for (int index = 1; index <= static_cast<int>(m_books.size()); ++index) m_list->InsertCellAtIndex(index);
    m_scroll->SetOffset(m_scroll->MaxOffset());
}

}  // namespace view::taixue
