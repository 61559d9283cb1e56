/*
 * Runs the merchants' screen: one horizontal shelf of cards per tab, with the merchant's talk and
 * the chosen item's description beside it. create builds all shelves before it picks a tab, and
 * later updates reload a shelf in place. A tapped card comes back through OnClickItem, which
 * lights it and remembers it weakly in m_cell; scrolling or changing tabs ends that choice.
 * MallManager's m_goodId carries a choice across a reload, and m_words keeps the greeting that
 * returns when a choice ends.
 */
#include "view/mall/mall_main.h"

#include <algorithm>

#include "common/text.h"
#include "model/currency/currency_manager.h"
#include "model/item/item_manager.h"
#include "model/mall/mall_manager.h"
#include "model/vip/vip_manager.h"
#include "view/common/label_colors.h"

namespace view::mall {
namespace {

constexpr Size kCardSize{201, 360};
// The knob runs from the start of the shelf to its end.
constexpr double kKnobStart = 150;
constexpr double kKnobEnd = 820;
constexpr double kHintMargin = 2;
constexpr double kTalkLow = 383;
constexpr double kTalkHigh = 407;
constexpr Size kDialog{555, 122};
constexpr Size kDialogTall{555, 145};
// A description of exactly 47 characters still fits the normal dialog; 48 take the tall one.
constexpr int kShortDescription = 47;  // characters
constexpr Color kChosenStroke{8, 120, 0};
constexpr Color kRefusedStroke{165, 4, 4};

MallManager& Mall() {
    return FindModel<MallManager>();
}

}  // namespace

NodePtr VMallMain::create() {
    m_curTag = curNotifyParam().Int(1, TREASURE);
    // Choice and greeting of an earlier opening are dropped before the new shelves are built.
    m_cell.reset();
    m_words.clear();
    On("OnClickTab", [this](int tag) { OnClickTab(tag); });
    LoadSheet("view/mall/mall_1.plist");
    NodePtr root = LoadLayout("ccb/mall/mallmain.ccbi");
    m_tabs.Gate([](int tag) { return tag != EXPEDITION; });

    // A shelf at its start has nothing to its left, and one no wider than its view nothing to its right either.
    for (int tag = 1; tag <= kTabs; ++tag) {
        // The shelf must exist before ShowHints, which uses it without a null check.
        CreateContainer(tag);
        ShowHints(tag);
    }
    // Picks the tab only now that the layout and shelves stand. It also plays the merchant's sound
    // and sets the greeting.
    OnClickTab(m_curTag);

    // A tap on the merchant picks the current tab again, which replays the sound, restores the
    // greeting and drops the choice.
    m_layerCharacter->HandleTouches({
        .priority = TOUCH_PRIORITY,
        .covers = [this](Point point) { return m_layerCharacter->Contains(point); },
        .ended = [this](const Touch&) { OnClickTab(m_curTag); },
    });

    ShowBalances();
    Listen(NOTIFY_TAG::MALL_UPDATE_UPDATE, [this] {
        // The notification may name the shelf that changed; without an argument the current one is
        // redrawn. The balances are refreshed in either case.
        const int tag = curNotifyParam().Int(1, m_curTag);
        if (Shelf(tag)) UpdateInfo(tag);
        ShowBalances();
    });
    return root;
}

void VMallMain::clear() {
    m_cell.reset();
}

// Null if there is no child with this tag or it is not a table. OnShelfScrolled and ShowHints rely
// on its existence, while UpdateInfo checks.
NewTableView* VMallMain::Shelf(int tag) const {
    return dynamic_cast<NewTableView*>(m_ChildNode->ChildByTag(tag).get());
}

void VMallMain::CreateContainer(int tag) {
    // Any earlier shelf with this tag goes first, so that lookups by tag find the new one.
    m_ChildNode->RemoveChildByTag(tag);
    // The callbacks read the goods list from the manager at each call, so Reload is enough to show
    // a changed list. A tag without a list counts as 0 cells.
    const DataSource cards{
        .NumberOfCells = [tag] { return static_cast<int>(base::ValueOr(Mall().m_tGoodList, tag).size()); },
        .CellSize = [](int) { return kCardSize; },
        .CellAtIndex =
            [this, tag](int index, const NodePtr& oldCell) {
                auto card = ReuseCell<VMallGoods>(
                    oldCell, [this](VMallGoods& chosen) { OnClickItem(chosen); }, m_shared);
                if (const auto* goods = base::At(Mall().m_tGoodList[tag], index)) card->UpdateInfo(*goods);
                return card;
            },
    };
    auto shelf =
        NewTableView::Over(*m_layerScroll, cards, {.direction = ScrollView::Axis::Horizontal, .pageSize = kCardSize});
    shelf->SetTag(tag);
    m_ChildNode->AddChild(shelf);
    // Attached only after the shelf has its tag and parent, because the handler finds it again
    // through Shelf(tag).
    shelf->OnScroll([this, tag] { OnShelfScrolled(tag); });
}

void VMallMain::UpdateInfo(int tag) {
    NewTableView* shelf = Shelf(tag);
    if (!shelf) return;
    // The chosen goods stays chosen over a redraw of its shelf, by the road of the last purchase attempt: a
    // purchase's count push and its reply each redraw the shelf in one frame, and the second would otherwise undo
    // the choice that the bought goods made on the first.
    MallManager& mall = Mall();
    const std::shared_ptr<VMallGoods> chosen = m_cell.lock();
    // A choice made on another shelf counts as 0 here, so reloading this shelf leaves it alone.
    const int32_t chosenId = chosen && chosen->m_goodsTmp.mallId == tag ? chosen->m_goodsTmp.goodsId : 0;
    // If m_goodId is not -1, a purchase is already noted, and its goods take precedence over the
    // current choice.
    const bool keeps = chosenId != 0 && mall.m_goodId == -1;
    // With goods 12 chosen, m_goodId goes from -1 to 12, the card that draws 12 during the reload
    // clicks itself, and the value returns to -1.
    if (keeps) mall.m_goodId = chosenId;
    shelf->Reload();
    // No card drew the goods, so the note is withdrawn; left in place, it would choose them at
    // some later redraw.
    if (keeps && mall.m_goodId == chosenId) mall.m_goodId = -1;
    // A goods that has left the shelf, as a once-only one does when it is bought, is chosen no more.
    if (chosenId != 0 && m_cell.lock() == chosen && chosen->m_goodsTmp.goodsId != chosenId) EndChoice();
}

void VMallMain::OnShelfScrolled(int tag) {
    NewTableView& shelf = *Shelf(tag);
    const double offset = shelf.Offset().x;
    const double lowest = shelf.MinOffset().x;
    const double highest = shelf.MaxOffset().x;
    Node& knob = m_scroll_node->Child<Node>(tag);
    // A shelf no wider than its view stands at its start.
    const double share = highest == lowest ? 1 : (offset - lowest) / (highest - lowest);
    // The offset is highest at the shelf's start. With offsets from -600 to 0, 0 puts the knob at
    // 150, -300 at 485 and -600 at 820. The clamp holds it there when the offset runs past either
    // end.
    knob.SetPosition({std::clamp(share * (kKnobStart - kKnobEnd) + kKnobEnd, kKnobStart, kKnobEnd), knob.Position().y});

    // The arrows of the other tabs are left alone, even if their shelves move.
    if (tag == m_curTag) ShowHints(tag);

    EndChoice();
}

// Returns the screen to the state before a choice: the greeting comes back from m_words without a
// new lookup. Clearing isScroll also keeps the touch in progress from choosing a card when it
// ends.
void VMallMain::EndChoice() {
    Unchoose();
    m_shared->isScroll = false;
    m_des->SetText("");
    SetTalk(m_words, std::nullopt, kTalkLow);
    m_dialog->SetContentSize(kDialog);
}

void VMallMain::ShowHints(int tag) {
    const NewTableView& shelf = *Shelf(tag);
    const double offset = shelf.Offset().x;
    const std::array<std::pair<Node*, Node*>, kTabs> hints{
        {{&*m_leftArrow, &*m_rightArrow}, {&*m_leftArrow2, &*m_rightArrow2}, {&*m_leftArrow3, &*m_rightArrow3}}};
    if (const auto* pair = base::At(hints, tag)) {
        // The margin absorbs small offsets near the ends. With offsets from -600 to 0, the left
        // arrow shows from -2 downwards and the right one from -598 upwards.
        pair->first->SetVisible(offset <= shelf.MaxOffset().x - kHintMargin);
        pair->second->SetVisible(offset >= shelf.MinOffset().x + kHintMargin);
    }
}

void VMallMain::Unchoose() {
    // The card may be gone already, as m_cell does not keep it alive; then there is nothing to
    // dim.
    if (auto cell = m_cell.lock()) cell->ShowUnchosen();
    m_cell.reset();
}

// A given stroke makes the text white with an outline of that colour, as for remarks on goods.
// Without one it is plain black, as for the greeting.
void VMallMain::SetTalk(const std::string& text, std::optional<Color> stroke, double y) {
    m_talk->SetText(text);
    m_talk->SetPosition({m_talk->Position().x, y});
    if (stroke) {
        m_talk->SetFill(kWhite);
        m_talk->SetStroke(*stroke, 2);
    } else {
        m_talk->SetFill(kBlack);
        m_talk->SetStroke(kBlack, 0);
    }
}

void VMallMain::OnClickTab(int tag) {
    // Set before Switching, which reads the current tab from it.
    m_curTag = tag;
    m_tabs.Choose(tag);
    for (int i = 1; i <= kTabs; ++i) {
        const bool isCurrent = i == tag;
        for (Node* group : {&*m_bgnode, &*m_scroll_node})
            if (NodePtr node = group->ChildByTag(i)) node->SetVisible(isCurrent);
    }
    if (const rules::MallTmpl* merchant = Mall().FindMerchant(tag)) {
        // The previous merchant's sound is stopped first, so that quick changes of tab do not play
        // several at once.
        if (m_engine) GetAudio().StopEffect(*m_engine);
        m_engine = GetAudio().PlayEffect("music/" + merchant->sound);
    }
    arrow1->SetVisible(tag == TREASURE);
    arrow2->SetVisible(tag == MARKET);
    arrow3->SetVisible(tag != TREASURE && tag != MARKET);
    Switching();
}

void VMallMain::Switching() {
    m_currencyicon->SetVisible(m_curTag == EXPEDITION);
    m_currencyicon3->SetVisible(m_curTag == MARKET);
    Unchoose();
    m_shared->isScroll = false;
    m_des->SetText("");
    // Cleared before the lookup, so that a merchant without a greeting does not inherit the last
    // one's when EndChoice restores m_words.
    m_words.clear();
    SetTalk("", std::nullopt, kTalkLow);
    if (const auto greeting = Mall().GetDescByMallAndType(m_curTag, MallDesc_Type::INIT)) {
        m_words = *greeting;
        m_talk->SetText(m_words);
    }
    m_dialog->SetContentSize(kDialog);
}

void VMallMain::OnClickItem(VMallGoods& card) {
    const rules::MallGoodsTmpl& goods = card.m_goodsTmp;
    MallManager& mall = Mall();
    auto chosen = std::static_pointer_cast<VMallGoods>(card.shared_from_this());
    // Tapping the chosen card again must not dim it, hence the comparison.
    if (auto previous = m_cell.lock(); previous && previous != chosen) previous->ShowUnchosen();

    const bool vipEnough = FindModel<VipManager>().GetVipLevel() >= goods.vipLimit;
    const std::optional<int32_t> remaining = mall.Remaining(goods);
    // Only a known count below 1 is sold out; an absent one leaves the goods buyable.
    const bool soldOut = remaining && *remaining < 1;
    card.ShowChosen(vipEnough && !soldOut);

    MallDesc_Type kind = vipEnough ? MallDesc_Type::SELECT : MallDesc_Type::VIPLIMIT;
    Color stroke = vipEnough ? kChosenStroke : kRefusedStroke;
    // Being sold out outweighs the VIP limit: at VIP level 2 with a limit of 3 and 0 left, the
    // merchant gives the stock remark.
    if (soldOut) {
        kind = MallDesc_Type::STOCK;
        stroke = kRefusedStroke;
    }
    SetTalk(mall.GetDescByMallAndType(goods.mallId, kind).value_or(""), stroke, kTalkHigh);
    m_des->SetText("");
    // Back to normal height first, so that a short description, or an unknown item, does not keep
    // the tall dialog of the previous choice.
    m_dialog->SetContentSize(kDialog);
    if (const rules::ItemTmpl* item = FindModel<ItemManager>().GetItemTmpl(goods.itemId)) {
        m_des->SetText(item->m_sDesc);
        if (strLength(item->m_sDesc) > kShortDescription) m_dialog->SetContentSize(kDialogTall);
    }
    // Stored weakly, so the choice does not keep a card alive that its shelf has let go.
    m_cell = chosen;
}

// Both amounts are written whatever the tab, since Switching changes only which currency icon is
// visible.
void VMallMain::ShowBalances() {
    const auto& currencies = FindModel<CurrencyManager>();
    m_currency->SetText(base::FormatNumber(currencies.GetCurrency(CURRENCY_TYPE::HERO)));
    m_currency3->SetText(base::FormatNumber(currencies.GetCurrency(CURRENCY_TYPE::SCORE)));
}

}  // namespace view::mall
