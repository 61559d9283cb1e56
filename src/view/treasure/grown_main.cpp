/*
 * Lets the player pick food for one treasure, forecasts the result and plays it once the server
 * answers. Choose, OnCancel and OnAdd change m_food, then rebuild the candidates, reload the list
 * and call RefreshFood, which sums the experience and calls ShowForecast. The onGrown handler
 * sends the food's ids, and VGROWNMAIN_UPDATE leads to OnFed, which fetches the treasure again,
 * redraws and animates. m_levelsGained carries the forecast from ShowForecast to that animation.
 * While m_isAnimated is set m_food is empty, because adding food ends the animation first.
 */
#include "view/treasure/grown_main.h"

#include <algorithm>

#include "message/treasure.h"
#include "model/item/item_manager.h"
#include "model/item/treasure_manager.h"
#include "model/ranger/ranger_text.h"
#include "view/common/label_colors.h"
#include "view/treasure/item_node.h"
#include "view/treasure/treasure_slots.h"

namespace view::treasure {
namespace {

constexpr Size kCellSize{350, 104};
constexpr Point kBarPlace{80, 13};
constexpr double kFillSeconds = 0.5;
constexpr int kBarAction = 1;

const TreasureManager& Treasures() {
    return FindModel<TreasureManager>();
}

std::string AttrText(rules::AttrKey key, double value) {
    return GetAttrName(rules::AttrOf(key)) + TreasureManager::GetAttrValStr(key, value);
}

}  // namespace

NodePtr VGrownMain::create() {
    itemId = curNotifyParam().Int64(1);
    LoadSheet("view/treasure/treasure.plist");
    m_target = FindModel<ItemManager>().GetItem<rules::Treasure>(itemId);
    // Returning before the layout is loaded matters, as everything below reads m_target.
    if (!m_target) {
        base::LogError("there is no treasure {} to feed", itemId);
        return nullptr;
    }
    On("onGrown", [this] {
        // m_expGain is zero until food is chosen and again after a redraw, so a tap without food
        // sends nothing.
        if (m_expGain <= 0) return;
        message::MsgDoTreasureRefine request{.m_nTreasureID = m_target->m_nID};
        for (const rules::TreasurePtr& food : m_food)
            if (food) request.m_tFed.push_back(food->m_nID);
        SendMsg(std::move(request));
    });
    On("onAdd", [this] { OnAdd(); });
    On("OnCancel", [this](int slot) { OnCancel(slot); });
    NodePtr root = LoadLayout("ccb/treasure/grownmain.ccbi");

    const rules::TreasureTmpl& tmpl = m_target->Tmpl();
    m_itemname->SetText(tmpl.m_sName);
    SetQualityColors(*m_itemname, tmpl.m_nQuality, 2);
    m_noimge->SetVisible(false);
    ShowIconOrHide(*m_sprIcon, tmpl.m_nID);

    m_forecastBar = m_progress->Add<ProgressBar>("view/treasure/bar_d.png");
    m_expBar = m_progress->Add<ProgressBar>("view/treasure/bar_n.png");
    // A treasure at the top level, or one that needs nothing, shows a full bar, which also avoids
    // dividing by zero. Otherwise 30 experience of 120 gives 25 percent.
    const double ratio = IsAtTop() || Need() == 0 ? 100 : m_target->m_nExp * 100.0 / Need();
    for (const auto& bar : {m_forecastBar, m_expBar}) {
        bar->SetAnchor({0, 0.5});
        bar->SetPosition(kBarPlace);
        bar->SetPercent(ratio);
    }
    m_forecastBar->SetVisible(false);

    Redraw();
    const DataSource cells{
        .NumberOfCells = [this] { return static_cast<int>(m_candidates.size()); },
        .CellSize = [](int) { return kCellSize; },
        .CellAtIndex = [this](int index, const NodePtr& oldCell) -> NodePtr {
            // List indices start at 1. A cell that scrolled out is refilled through Update;
            // otherwise a new VItemNode is made from the remaining arguments.
            const rules::TreasurePtr& candidate = m_candidates.at(index - 1);
            return RefillCell<VItemNode>(
                oldCell, [&](VItemNode& cell) { cell.Update(index, candidate); }, index, candidate,
                [this](const rules::TreasurePtr& chosen) { Choose(chosen); });
        },
    };
    m_list = NewTableView::Over(*scroll_selectlist, cells);
    Listen(NOTIFY_TAG::VGROWNMAIN_UPDATE, [this] { OnFed(); });
    return root;
}

bool VGrownMain::IsAtTop() const {
    return m_target->m_nLevel >= Treasures().m_TreasureConst.m_nMaxLevel;
}

int32_t VGrownMain::Need() const {
    return Treasures().GetLevelupExp(m_target.get());
}

// Resets the page to the state without chosen food. It doesn't touch m_food, so OnFed empties that
// first, or RebuildCandidates would still leave the old food out.
void VGrownMain::Redraw() {
    m_expGain = 0;
    m_obtain->SetNumber(0);
    m_consume->SetNumber(0);
    m_grown->SetEnabled(false);
    m_risespr->SetVisible(false);
    m_labelphysicatk->SetText(AttrText(m_target->m_nBaseAttrType, m_target->m_nBaseAttrValue));
    m_exp->SetText(IsAtTop() ? "--/--" : fmt::format("{}/{}", m_target->m_nExp, Need()));
    m_type->SetText(LevelCaption(m_target->m_nLevel));
    ShowSlots();
    RebuildCandidates();
    // The first call comes from create, before the list exists.
    if (m_list) m_list->Reload();
    m_noimge->SetVisible(m_candidates.empty());
    m_add->SetEnabled(!IsAtTop() && !m_candidates.empty());
}

void VGrownMain::ShowSlots() {
    m_opencondition->SetVisible(false);
    bool isFirstLocked = true;
    for (int slot = 1; slot <= SLOTS; ++slot) {
        const rules::TreasureBuff* buff = base::Find(m_target->m_tBuffMap, slot);
        Label& label = m_skillnamenode->Child<Label>(slot);
        Sprite& ground = m_skillbgnode->Child<Sprite>(slot);
        label.SetVisible(buff != nullptr);
        ground.SetVisible(buff != nullptr);
        if (!buff) continue;
        const bool isLocked = buff->m_nOpen == rules::TreasureBuff::State::Locked;
        ground.SetPicture(isLocked ? "view/treasure/btn_skill2_n.png" : "view/treasure/btn_skill_n.png");
        ShowSkillName(label, buff->m_nBuff);
        // Picks out the first locked slot: with slots 1 and 2 open and 3 and 4 locked, the hint
        // speaks of slot 3. An open slot leaves the flag alone, because the test stops at
        // isLocked.
        if (!isLocked || !std::exchange(isFirstLocked, false)) continue;
        if (const int32_t* opens = base::Find(Treasures().m_tSlotOpenMap, slot)) {
            m_opencondition->SetText("宝物" + GetZhNum(*opens) + "阶时解锁新特技");
            m_opencondition->SetVisible(true);
        }
    }
}

void VGrownMain::RebuildCandidates() {
    m_candidates = Treasures().GetTreasureList(true, true, false);
    // The treasure can't be fed to itself, and one already in a food slot must not be offered
    // twice.
    std::erase_if(m_candidates, [this](const rules::TreasurePtr& candidate) {
        return candidate->m_nID == m_target->m_nID ||
               std::ranges::any_of(m_food, [&](const auto& food) { return food && food->m_nID == candidate->m_nID; });
    });
}

void VGrownMain::Choose(const rules::TreasurePtr& candidate) {
    // This must come before the slot is filled. EndAnimation empties m_food, so leaving it to
    // RefreshFood would throw the new choice away.
    if (m_isAnimated) EndAnimation();
    if (IsAtTop()) return PopError(GetDesc("等级已满"));
    const auto empty = std::ranges::find(m_food, nullptr);
    if (empty == m_food.end()) return;
    *empty = candidate;
    // The slot already holds its own copy of the pointer. The candidate may refer to a cell's
    // member, which the reload can change.
    RebuildCandidates();
    m_list->Reload();
    RefreshFood();
}

void VGrownMain::OnCancel(int slot) {
    rules::TreasurePtr* food = base::At(m_food, slot);
    // A slot number outside the array gives null and is ignored.
    if (!food) return;
    *food = nullptr;
    RebuildCandidates();
    m_list->Reload();
    RefreshFood();
}

void VGrownMain::OnAdd() {
    if (m_isAnimated) EndAnimation();
    // Fills the gaps in slot order and keeps what is already chosen. With slots 1 and 3 taken and
    // two candidates, these go to slots 2 and 4. The iterator is used up before RebuildCandidates
    // replaces the list.
    auto next = m_candidates.begin();
    for (rules::TreasurePtr& food : m_food)
        if (!food && next != m_candidates.end()) food = *next++;
    RebuildCandidates();
    m_list->Reload();
    RefreshFood();
}

void VGrownMain::RefreshFood() {
    if (m_isAnimated) EndAnimation();
    const TreasureManager& treasures = Treasures();
    // The sum starts afresh from the slots each time, so adding and cancelling can't make it
    // drift.
    m_expGain = 0;
    int32_t count = 0;
    for (int slot = 1; slot <= FOOD_SLOTS; ++slot) {
        const rules::TreasurePtr& food = m_food[slot - 1];
        Sprite& image = m_itemlist->Child<Sprite>(slot);
        image.SetVisible(food != nullptr);
        if (!food) continue;
        image.SetPicture(FindModel<ItemManager>().GetItemIcon(food->m_nTmplID));
        m_expGain += treasures.GetRefineExpCost(food.get());
        ++count;
    }
    m_obtain->SetNumber(m_expGain);
    m_consume->SetNumber(treasures.GetRefineCost(m_target.get(), count));
    m_grown->SetEnabled(m_expGain > 0);
    m_noimge->SetVisible(m_candidates.empty());
    m_risespr->SetVisible(false);
    ShowForecast();
}

void VGrownMain::ShowForecast() {
    const int32_t need = Need();
    // With 50 held, 30 gained and 200 needed, the text reads 80/200 and the bar stands at 40
    // percent. With 170 gained or more it stays at 200/200 and 100 percent, and the rise in level
    // is shown separately.
    const double held = m_target->m_nExp + m_expGain;
    if (IsAtTop()) {
        m_exp->SetText("--/--");
    } else if (need == 0 || held >= need) {
        m_exp->SetText(fmt::format("{}/{}", need, need));
        m_forecastBar->SetPercent(100);
    } else {
        m_exp->SetText(base::FormatNumber(held) + "/" + std::to_string(need));
        m_forecastBar->SetPercent(held * 100 / need);
    }
    m_forecastBar->SetVisible(m_expGain > 0);
    m_labelphysicatk->SetText(AttrText(m_target->m_nBaseAttrType, m_target->m_nBaseAttrValue));
    // Outlives this call: OnFed takes it as the number of full bars to play.
    m_levelsGained = m_expGain > 0 ? Treasures().GetLeve(m_target.get(), m_expGain) : 0;
    if (m_levelsGained <= 0) return;
    m_risespr->SetVisible(true);
    // A copy, so that raising the level and recomputing the attribute leaves the real treasure
    // unchanged.
    rules::Treasure forecast = *m_target;
    forecast.m_nLevel += m_levelsGained;
    forecast.m_nBaseAttrValue = 0;
    Treasures().CalcBaseAttr(forecast);
    m_labelphysicatk->SetText(AttrText(m_target->m_nBaseAttrType, forecast.m_nBaseAttrValue));
}

void VGrownMain::EndAnimation() {
    m_isAnimated = false;
    // Stopping the action also cancels the sequence's last step, which would otherwise empty
    // m_food after the player has begun choosing again.
    m_expBar->StopAction(kBarAction);
    m_exp->SetVisible(true);
    m_exp->SetText(IsAtTop() ? "--/--" : fmt::format("{}/{}", m_target->m_nExp, Need()));
    m_levelsGained = 0;
    m_food = {};
}

void VGrownMain::OnFed() {
    const int levels = m_levelsGained;
    rules::TreasurePtr fed = FindModel<ItemManager>().GetItem<rules::Treasure>(itemId);
    if (!fed) return base::LogError("the fed treasure {} is gone", itemId);
    // The target is replaced before Redraw and Animate, which take the new level and experience
    // from it.
    m_target = std::move(fed);
    m_food = {};
    m_isAnimated = true;
    for (int slot = 1; slot <= FOOD_SLOTS; ++slot) m_itemlist->Child(slot).SetVisible(false);
    Redraw();
    Animate(levels);
}

void VGrownMain::Animate(int levels) {
    m_expBar->StopAction(kBarAction);
    m_forecastBar->SetPercent(0);
    m_forecastBar->SetVisible(false);
    // The bar is emptied when a fill starts from 100, not when one ends, so the first fill goes on
    // from the present place. With two levels gained, a bar at 60 and 30 percent left over, it
    // runs 60 to 100, 0 to 100, then 0 to 30, in 1.5 seconds.
    const auto fill = [this](double percent) {
        return Sequence(Call(*this,
                             [this] {
                                 if (m_expBar->Percent() >= 100) m_expBar->SetPercent(0);
                             }),
                        ProgressTo(kFillSeconds, percent));
    };
    std::vector<Action> steps{Call(*this, [this] { m_exp->SetVisible(false); })};
    for (int level = 0; level < levels; ++level) steps.push_back(fill(100));
    const int32_t need = Need();
    // Worked out now from the treasure as fed. With no level gained this is the sole fill,
    // straight from the old percentage to the new.
    steps.push_back(fill(IsAtTop() || need == 0 ? 100 : m_target->m_nExp * 100.0 / need));
    steps.push_back(Call(*this, [this] {
        m_exp->SetVisible(true);
        m_levelsGained = 0;
        m_food = {};
        if (IsAtTop()) {
            m_exp->SetText("--/--");
            m_expBar->SetPercent(100);
        }
    }));
    m_expBar->Run(Sequence(std::move(steps)), kBarAction);
}

}  // namespace view::treasure
