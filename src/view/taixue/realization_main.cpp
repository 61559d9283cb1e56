/*
 * Runs the screen where a ranger learns a skill from a book. create fills the ranger's parts, then
 * the book list and the slots. Tapping a book goes through OnChoose to ShowChoice, which sets the
 * button, the preview and the chance text and remembers the id that OnStartCheck sends. Sending
 * changes neither books nor slots here: the KUNGFU_UPDATE notification clears the choice, rereads
 * both and redraws them.
 */
#include "view/taixue/realization_main.h"

#include "message/kungfu.h"
#include "model/core/optional_picture.h"
#include "model/kungfu/kungfu_manager.h"
#include "view/ranger/ranger_head.h"
#include "view/ranger/ranger_looks.h"
#include "view/taixue/book_node.h"
#include "view/taixue/hint.h"

namespace view::taixue {
namespace {

constexpr int SLOTS = 4;
constexpr int FIRST_ICON_TAG = SLOTS + 1;
constexpr Size CELL{350, 134};
constexpr char PROMPT[] = "请从右侧选择兵书";

KungfuManager& Skills() {
    return FindModel<KungfuManager>();
}

Picture SkillIcon(const rules::KungfuTmpl& skill) {
    return LoadIfPresent(fmt::format("view/icon/item/{}.png", skill.m_nIconID));
}

}  // namespace

NodePtr VrealizationMain::create() {
    m_ranger = curNotifyParam().Record<const rules::Ranger>(1);
    On("OnStartCheck", [this] { OnStartCheck(); });
    On("OnClickTab", [this](int slot) { OnClickTab(slot); });
    NodePtr root = LoadLayout("ccb/taixue/realizationmain.ccbi");
    // Without a ranger or its template the screen stops here with the button disabled. The slot
    // and start handlers are already set, but m_slotList is empty and m_bookToSend is 0, so they
    // return at once.
    if (!m_ranger || !m_ranger->m_tTmpl) {
        base::Log("the realization screen was opened without a ranger");
        onStartPracitce->SetEnabled(false);
        return root;
    }
    ranger::ShowQualityName(*m_rangername, m_ranger->m_sName, m_ranger->m_nQuality);
    kungfu_name->SetText("");
    m_kungfuimg->SetVisible(false);
    selectbook->SetVisible(false);
    m_select->SetText(PROMPT);
    ranger::ShowHead(*m_headimge, m_ranger->m_tTmpl, {.stars = true});

    ReadBooks();
    m_list = NewTableView::Over(
        *scroll_selectlist,
        {.NumberOfCells = [this] { return static_cast<int>(m_books.size()); },
         .CellSize = [](int) { return CELL; },
         .CellAtIndex =
             [this](int index, const NodePtr& old) {
                 auto cell = ReuseCell<VListNode>(
                     old, [this](const BookItem& book, VListNode& tapped) { OnChoose(book, tapped); });
                 const BookItem& book = m_books.at(index - 1);
                 cell->Show(book, book.m_nID == m_selectedId);
                 return cell;
             }},
        ScrollView::Axis::Vertical);
    DrawSlots();
    onStartPracitce->SetEnabled(false);

    Listen(NOTIFY_TAG::KUNGFU_UPDATE, [this] {
        // The ids are cleared before Reload because the cells take their mark from m_selectedId,
        // and the books are read before it because the cell count comes from m_books. DrawSlots
        // comes after ReadBooks, since it shows m_noimge when the list is empty.
        m_selectedId = 0;
        m_bookToSend = 0;
        ShowChoice(nullptr);
        ReadBooks();
        m_list->Reload();
        DrawSlots();
    });
    if (auto layer = std::dynamic_pointer_cast<Layer>(root)) {
        layer->HandleTouches({.priority = SCROLL_PRIORITY, .began = [this](const Touch&) {
                                  CloseHint();
                                  return false;
                              }});
    }
    return root;
}

void VrealizationMain::ReadBooks() {
    m_books = ShopManager::GetImeBook(rules::PAGE_TAG::BOOK);
}

void VrealizationMain::OnChoose(const BookItem& tapped, VListNode& cell) {
    const BookItem book = tapped;  // The reload refills the cell that holds it.
    // A second tap on the chosen book takes the choice back: with 7 chosen, tapping 7 sets 0 and
    // tapping 9 sets 9.
    const bool isChosen = book.m_nID == m_selectedId;
    m_selectedId = isChosen ? 0 : book.m_nID;
    // Every cell in view takes its mark from the chosen id; the tapped one then shows its own with a bounce.
    m_list->Reload();
    if (!isChosen) cell.PlayChosen();
    ShowChoice(isChosen ? nullptr : &book);
}

// Draws the state for a choice, or for none when book is null. The pointer is used only during the
// call, so OnChoose may pass the address of its local copy.
void VrealizationMain::ShowChoice(const BookItem* book) {
    onStartPracitce->SetEnabled(book != nullptr);
    m_kungfuimg->SetVisible(book != nullptr);
    if (!book || !book->m_tTmpl) {
        kungfu_name->SetText("");
        m_select->SetText(PROMPT);
        Skills().kfName = "";
        return;
    }
    m_kungfuimg->SetPicture(LoadIfPresent(fmt::format("view/icon/item/{}.png", book->m_tTmpl->m_nIconID)));
    m_bookToSend = book->m_nID;
    ranger::ShowQualityName(*kungfu_name, book->m_tTmpl->m_sName, book->m_tTmpl->m_nQuality);
    Skills().kfName = book->m_tTmpl->m_sName;
    m_select->SetText(ChanceText());
}

std::string VrealizationMain::ChanceText() const {
    const RangerKungfuPtr record = Skills().GetRangerKungfu(m_ranger->m_nID);
    // With two learned skills the chance is read under key 2. From four on there is no slot left
    // to open and the warning is shown instead. A ranger without a record counts as zero.
    const auto filled = static_cast<int32_t>(record ? record->m_slotKfList.size() : 0);
    if (filled >= SLOTS) return "领悟新兵法会覆盖已有兵法";
    // A count without a row of its own opens no slot.
    const double chance = base::ValueOr(Skills().m_tSlotTmpl, filled);
    return "开启新槽位概率：" + base::FormatNumber(chance) + "%";
}

void VrealizationMain::DrawSlots() {
    m_noimge->SetVisible(m_books.empty());
    // The icons carry the tags 5 to 8, whichever loaded before; the layout's pictures 1 to 4 show until covered.
    for (int tag = FIRST_ICON_TAG; tag < FIRST_ICON_TAG + SLOTS; ++tag) node_slot->RemoveChildByTag(tag);
    for (int slot = 1; slot <= SLOTS; ++slot) node_slot->Child(slot).SetVisible(true);
    const RangerKungfuPtr record = Skills().GetRangerKungfu(m_ranger->m_nID);
    m_slotList = record ? record->m_slotKfList : std::map<int32_t, const rules::KungfuTmpl*>{};
    for (const auto& [slot, skill] : m_slotList) {
        if (slot < 1 || slot > SLOTS || !skill) continue;
        const Picture icon = SkillIcon(*skill);
        // Without an icon the layout's picture stays visible, as it is hidden only once there is
        // something to cover it.
        if (!icon) continue;
        Node& picture = node_slot->Child(slot);
        picture.SetVisible(false);
        auto sprite = std::make_shared<Sprite>(icon);
        sprite->SetAnchor({0, 0});
        NodePtr clip = KungfuManager::GetClippingNode(sprite);
        const Rect box = picture.BoundingBox();
        clip->SetPosition({box.x, box.y});
        clip->SetTag(slot + SLOTS);
        node_slot->AddChild(clip);
    }
}

void VrealizationMain::OnClickTab(int slot) {
    const rules::KungfuTmpl* skill = base::ValueOr(m_slotList, slot);
    if (!skill) return;
    CloseHint();
    // The old hint is removed first because m_hint holds just one. The new one goes on the current
    // layer, not into node_slot, so the picture's place is converted to world coordinates.
    m_hint = CurLayer().Add<VHint>(skill);
    m_hint->SetPosition(node_slot->Child(slot).ToWorld({0, 0}));
}

void VrealizationMain::CloseHint() {
    if (m_hint) m_hint->RemoveFromParent();
    m_hint = nullptr;
}

void VrealizationMain::OnStartCheck() {
    // The id is 0 before the first choice and again after an update, so a book isn't sent a second
    // time once the update has come in.
    if (!m_ranger || m_bookToSend == 0) return;
    Skills().rangerName = m_ranger->m_sName;
    SendMsg(message::MsgDoLearnKf{.m_nRangerID = m_ranger->m_nID, .m_nBookID = m_bookToSend});
}

}  // namespace view::taixue
