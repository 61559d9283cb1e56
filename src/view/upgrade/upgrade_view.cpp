/*
 * Lets the player put exp pills into slots for one ranger, forecasts the resulting level and
 * attributes, sends the choice and animates the exp bar once it has succeeded. m_slots holds the
 * chosen pills, m_placed counts them by stack id, and m_pills lists the stacks with some left;
 * Pick and OnCancel keep the three in step. Each change of the slots runs Predict, which also
 * decides through m_expLimit whether more may be added. onUpgrade only sends the request: the
 * slots are emptied in OnSuccess, when the update notification arrives.
 */
#include "view/upgrade/upgrade_view.h"

#include <algorithm>

#include "message/upgrade.h"
#include "model/item/item_manager.h"
#include "model/player/player_manager.h"
#include "model/ranger/ranger_manager.h"
#include "view/common/label_colors.h"
#include "view/ranger/ranger_head.h"
#include "view/ranger/ranger_looks.h"
#include "view/upgrade/goods_node.h"

namespace view::upgrade {
namespace {

using rules::FightAttr;

constexpr int SLOTS = 5;
constexpr Point BARS_AT{312.5, 475};
// The time for a run from 0 to 100; shorter runs take their share of it.
constexpr double FULL_BAR_SECONDS = 0.75;
// Ids by which StopAction finds the bar's run and the arrow's swing again.
constexpr int BAR_RUN = 1;
constexpr int SWING = 2;
constexpr Size CELL{355, 104};
constexpr Color TITLE_FILL{241, 230, 142};
constexpr Color TITLE_STROKE{127, 94, 22};

const RangerManager& Rangers() {
    return FindModel<RangerManager>();
}

// A stack without a template, or with a parameter that does not start with a number, counts as 0
// exp.
double PillExp(const rules::ItemPtr& stack) {
    return stack->m_tTmpl ? std::atof(stack->m_tTmpl->m_param.c_str()) : 0;
}

std::string Attr(const rules::RangerTmpl& tmpl, int32_t level, FightAttr attr) {
    return base::FormatNumber(rules::CalcPredictAttr(tmpl, level, attr));
}

}  // namespace

NodePtr VupgradeView::create() {
    m_ranger = Rangers().GetRanger(curNotifyParam().Int64(1));
    // The highest level the player's own level allows. If the table has no entry, m_cap is empty:
    // Pick then refuses each pill and the exp still needed is shown as 0.
    m_cap = FindModel<PlayerManager>().m_tLvlUpTmpl.Find(FindModel<PlayerManager>().Level(),
                                                         rules::LEVELUP_PARAM::MAXLEVEL);
    On("onAdd", [this] { onAdd(); });
    On("onUpgrade", [this] { onUpgrade(); });
    On("OnCancel", [this](int slot) { OnCancel(slot); });
    NodePtr root = LoadLayout("ccb/upgrade/upgrade.ccbi");
    // The handlers are already registered at this point, so onAdd and onUpgrade test m_ranger
    // themselves. The list and the listeners are never made in this case.
    if (!m_ranger) {
        base::Log("there is no ranger {} to level up", curNotifyParam().Int64(1));
        return root;
    }
    // RefreshInfo enables the add button by whether m_pills is empty, so the pills are read before
    // it runs.
    ReadPills();

    m_shownLevel = m_ranger->m_nLevel;
    m_shownFraction = Fraction() * 100;
    m_forecast = root->Add<ProgressBar>("view/ranger/jindutiao_li_o.png");
    m_expBar = root->Add<ProgressBar>("view/ranger/jindutiao_li_n.png");
    for (const auto& bar : {m_forecast, m_expBar}) bar->SetPosition(BARS_AT);
    m_forecast->SetPercent(100);
    m_expBar->SetPercent(m_shownFraction);

    SetColors(*m_title, TITLE_FILL, TITLE_STROKE, 2);
    ranger::ShowQualityName(*m_name, m_ranger->m_sName, m_ranger->m_nQuality);
    ranger::ShowHead(*m_head, m_ranger->m_tTmpl, {.stars = true});
    m_level->SetText(fmt::format("LV.{}", m_ranger->m_nLevel));
    // ShowNeed sets the m_maxLevelExp that Predict compares the selection with.
    ShowNeed();
    RefreshInfo();
    Predict();

    m_list = NewTableView::Over(*scroll_selectlist,
                                {.NumberOfCells = [this] { return static_cast<int>(m_pills.size()); },
                                 .CellSize = [](int) { return CELL; },
                                 .CellAtIndex =
                                     [this](int index, const NodePtr& old) {
                                         // The callback captures just the view and receives the
                                         // stack from the cell, so it stays right when a cell is
                                         // reused for another stack.
                                         auto cell = ReuseCell<VGoodsNode>(old, [this](const rules::ItemPtr& stack) {
                                             if (Pick(stack)) m_list->Reload();
                                         });
                                         cell->Show(m_pills.at(index - 1), Left(m_pills.at(index - 1)));
                                         return cell;
                                     }},
                                ScrollView::Axis::Vertical);

    Listen(NOTIFY_TAG::PRACTICE_PRACTICE_UPGRADEUPDATE, [this] { OnSuccess(); });
    Listen(NOTIFY_TAG::PRACTICE_PRACTICE_ADD, [this] { onAdd(); });
    Listen(NOTIFY_TAG::PRACTICE_PRACTICE_ADDUPGRADE, [this] { onUpgrade(); });
    return root;
}

// Pills in the slots are still part of the stack until the upgrade succeeds: a stack of 10 with 3
// placed has 7 left.
int32_t VupgradeView::Left(const rules::ItemPtr& stack) const {
    return stack->m_nStack - base::ValueOr(m_placed, stack->m_nID);
}

double VupgradeView::SelectedExp() const {
    double exp = 0;
    for (const Slot& slot : m_slots)
        if (slot.m_stack) exp += PillExp(slot.m_stack);
    return exp;
}

// The share of the current level's exp already earned, such as 30 of 120 giving 0.25. The cast
// keeps the division from being done in whole numbers; callers multiply by 100 for the bars.
double VupgradeView::Fraction() const {
    return m_ranger->m_nExp / static_cast<double>(Rangers().GetMaxExp(m_ranger->m_tTmpl->m_nStar, m_ranger->m_nLevel));
}

// Without a cap the answer is false, which is why Pick tests m_cap separately.
bool VupgradeView::IsAtCap(int32_t level) const {
    return m_cap && level >= *m_cap;
}

void VupgradeView::ReadPills() {
    m_pills.clear();
    const rules::ItemList stacks =
        FindModel<ItemManager>().GetItemList(ItemManager::FILTER_TYPE::PAGETAG, true, rules::PAGE_TAG::EXPPILLS);
    std::ranges::copy_if(stacks, std::back_inserter(m_pills), [this](const rules::ItemPtr& s) { return Left(s) > 0; });
    // Highest quality first, then highest template id. onAdd takes from the back and so uses up
    // the lowest pills first.
    std::ranges::stable_sort(m_pills, std::greater(), [](const rules::ItemPtr& stack) {
        return std::pair(stack->m_tTmpl ? stack->m_tTmpl->m_nQuality : 0, stack->m_nTmplID);
    });
    m_noimge->SetVisible(m_pills.empty());
}

void VupgradeView::ShowNeed() {
    const int64_t full = m_cap ? Rangers().GetFulLevel(m_ranger->m_tTmpl->m_nStar, m_ranger->m_nLevel, *m_cap) : 0;
    // With 500 exp up to the cap and 120 already earned in this level, 380 are needed. The result
    // is held at 0 so that it cannot turn negative.
    m_maxLevelExp = m_cap ? std::max<double>(0, static_cast<double>(full) - m_ranger->m_nExp) : 0;
    m_need->SetNumber(m_maxLevelExp);
}

void VupgradeView::RefreshInfo() {
    const rules::RangerTmpl& tmpl = *m_ranger->m_tTmpl;
    m_maxhe->SetText(Attr(tmpl, m_ranger->m_nLevel, FightAttr::MaxHP));
    m_physicatk->SetText(Attr(tmpl, m_ranger->m_nLevel, FightAttr::PhysicAtk));
    m_intelligence->SetText(Attr(tmpl, m_ranger->m_nLevel, FightAttr::Intelligence));
    // Nothing is selected when this runs; Predict enables the button again once the slots hold
    // some exp.
    m_upgrade->SetEnabled(false);
    m_add->SetEnabled(!IsAtCap(m_ranger->m_nLevel) && !m_pills.empty());
}

void VupgradeView::Predict() {
    const double selected = SelectedExp();
    // A run still going from the last upgrade is cut short, and level and bars jump to the
    // ranger's real values. Otherwise its remaining steps would go on raising m_shownLevel.
    m_expBar->StopAction(BAR_RUN);
    m_shownLevel = m_ranger->m_nLevel;
    m_shownFraction = Fraction() * 100;
    m_level->SetText(fmt::format("LV.{}", m_shownLevel));
    m_forecast->SetPercent(m_shownFraction);
    m_expBar->SetPercent(m_shownFraction);

    // Reaching the cap exactly still fits: with 380 needed, 380 passes and 400 does not.
    m_expLimit = selected <= m_maxLevelExp;
    if (!m_expLimit) PopError(GetDesc("等级已满（无法超过玩家军团等级）"));
    m_obtain->SetNumber(selected);
    m_upgrade->SetEnabled(selected > 0);
    m_newnode->SetVisible(selected > 0);
    if (selected <= 0) {
        m_forecast->SetPercent(m_shownFraction);
        m_arrowheadnode->StopAction(SWING);
        return;
    }
    const rules::RangerTmpl& tmpl = *m_ranger->m_tTmpl;
    const int32_t predicted =
        Rangers().GetPredictLevel(*m_ranger, static_cast<int64_t>(selected), m_cap.value_or(m_ranger->m_nLevel));
    // The label shows the levels gained, not the level reached: from 12 to 14 it shows 2.
    const int32_t gain = predicted - m_shownLevel;
    m_newlevel->SetNumber(gain);
    m_newlevel->SetVisible(gain > 0);
    m_risespr->SetVisible(gain > 0);
    m_newmaxhe->SetText(Attr(tmpl, predicted, FightAttr::MaxHP));
    m_newphysicatk->SetText(Attr(tmpl, predicted, FightAttr::PhysicAtk));
    m_newintelligence->SetText(Attr(tmpl, predicted, FightAttr::Intelligence));
    const double needed = Rangers().GetMaxExp(tmpl.m_nStar, m_ranger->m_nLevel);
    // Measured against the current level only, so a selection that gains a level fills the bar: 30
    // earned plus 120 selected of 100 needed is held at 100.
    m_forecast->SetPercent(std::min(100.0, (m_ranger->m_nExp + selected) / needed * 100));
    // The old swing is stopped first, so that repeated picks do not pile up several on the arrow.
    m_arrowheadnode->StopAction(SWING);
    m_arrowheadnode->Run(RepeatForever(Sequence(MoveTo(1, {10, 0}), MoveTo(1, {-10, 0}))), SWING);
}

// Puts one pill of the stack into the first empty slot. It returns false if the cap forbids it,
// with a message, or if the slots are full, without one. Reloading the list is left to the caller,
// so that onAdd can place several pills and reload once.
bool VupgradeView::Pick(const rules::ItemPtr& stack) {
    if (!m_expLimit || !m_cap || IsAtCap(m_ranger->m_nLevel)) {
        PopError(GetDesc("已达到满级！"));
        return false;
    }
    const auto empty = std::ranges::find_if(m_slots, [](const Slot& slot) { return !slot.m_stack; });
    if (empty == m_slots.end()) return false;
    empty->m_stack = stack;
    ShowSlot(static_cast<int>(empty - m_slots.begin()) + 1);
    // The pill that passes the cap stays: only the picks after it are refused.
    Predict();
    // The count must rise before ReadPills, which filters by Left. The stack may also be a
    // reference into m_pills, which ReadPills clears, so it must not be used after that call.
    ++m_placed[stack->m_nID];
    ReadPills();
    return true;
}

void VupgradeView::ShowSlot(int slot) {
    auto& sprite = m_goods->Child<Sprite>(slot);
    const rules::ItemPtr& stack = m_slots.at(slot - 1).m_stack;
    sprite.SetVisible(stack != nullptr);
    if (stack) sprite.SetPicture(FindModel<ItemManager>().GetItemIcon(stack->m_nTmplID));
}

void VupgradeView::OnCancel(int slot) {
    if (slot < 1 || slot > SLOTS || !m_slots.at(slot - 1).m_stack) return;
    // The pointer is moved out before the slot is redrawn, as its id is still needed to give the
    // pill back.
    const rules::ItemPtr stack = std::exchange(m_slots.at(slot - 1).m_stack, nullptr);
    ShowSlot(slot);
    Predict();
    --m_placed[stack->m_nID];
    ReadPills();
    m_list->Reload();
}

void VupgradeView::onAdd() {
    if (!m_ranger) return;
    if (!m_expLimit) {
        PopError(GetDesc("等级已满（无法超过玩家军团等级）"));
        return;
    }
    const auto filled = [this] {
        return std::ranges::count_if(m_slots, [](const Slot& s) { return s.m_stack != nullptr; });
    };
    // Each Pick refreshes both m_expLimit and m_pills, so a used-up stack drops off the back and
    // the loop ends after the pill that passes the cap. With 250 exp needed and enough pills of
    // 100, three are placed. The break matters when Pick refuses, because nothing would change and
    // the loop would not end.
    while (m_expLimit && !m_pills.empty() && filled() < SLOTS)
        if (!Pick(m_pills.back())) break;
    m_list->Reload();
}

void VupgradeView::onUpgrade() {
    if (!m_ranger) return;
    message::MsgDoUpgrade request{.m_nRangerID = m_ranger->m_nID};
    // The request names a stack once for each pill: two pills of stack 7 and one of stack 9 send
    // 7, 7, 9.
    for (const Slot& slot : m_slots)
        if (slot.m_stack) request.m_tItemIDs.push_back(slot.m_stack->m_nID);
    if (request.m_tItemIDs.empty()) return;
    SendMsg(request);
    m_expLimit = true;
    m_newnode->SetVisible(false);
}

void VupgradeView::OnSuccess() {
    for (Slot& slot : m_slots) slot.m_stack = nullptr;
    // The placed counts go before ReadPills, or the pills just spent would be subtracted from the
    // stacks a second time.
    m_placed.clear();
    ReadPills();
    m_list->Reload();
    // The ranger is fetched again before Fraction is called, so the run goes from the values last
    // shown to the new ones. If it cannot be found, the old one is kept.
    if (const auto now = Rangers().GetRanger(m_ranger->m_nID)) m_ranger = now;
    RunBar(m_shownLevel, m_shownFraction, m_ranger->m_nLevel, Fraction() * 100);
    for (int slot = 1; slot <= SLOTS; ++slot) ShowSlot(slot);
    RefreshInfo();
    ShowNeed();
}

// Plays one run for each level passed, with a step of the level and an emptied bar between them.
// From level 12 at 40 to level 14 at 20 it fills to 100 in 0.45 s, runs the whole bar for 13 in
// 0.75 s, then goes to 20 in 0.15 s.
void VupgradeView::RunBar(int32_t oldLevel, double oldFill, int32_t newLevel, double newFill) {
    m_expBar->StopAction(BAR_RUN);
    if (newLevel == oldLevel) {
        // As long as the old fill, not the distance run.
        m_expBar->Run(ProgressTo(FULL_BAR_SECONDS * oldFill / 100, newFill), BAR_RUN);
        return;
    }
    std::vector<Action> runs{ProgressTo(FULL_BAR_SECONDS * (1 - oldFill / 100), 100)};
    const auto step = [this, newFill] { StepLevel(newFill); };
    const auto empty = [this] { m_expBar->SetPercent(0); };
    for (int32_t level = oldLevel + 1; level < newLevel; ++level) {
        runs.push_back(Call(*this, step));
        runs.push_back(Call(*this, empty));
        runs.push_back(ProgressTo(FULL_BAR_SECONDS, 100));
    }
    runs.push_back(Call(*this, step));
    runs.push_back(Call(*this, empty));
    runs.push_back(ProgressTo(FULL_BAR_SECONDS * newFill / 100, newFill));
    m_expBar->Run(Sequence(std::move(runs)), BAR_RUN);
}

void VupgradeView::StepLevel(double newFill) {
    m_level->SetText(fmt::format("LV.{}", ++m_shownLevel));
    // At the cap both bars disappear and the run is stopped, so the actions queued behind this
    // step are dropped.
    if (IsAtCap(m_shownLevel)) {
        for (const auto& bar : {m_forecast, m_expBar}) {
            bar->SetVisible(false);
            bar->SetPercent(0);
        }
        m_expBar->StopAction(BAR_RUN);
        return;
    }
    // m_ranger already has its new level here, so levels merely passed through show a full
    // forecast and the last one shows the final fill.
    m_forecast->SetPercent(m_shownLevel == m_ranger->m_nLevel ? newFill : 100);
}

}  // namespace view::upgrade
