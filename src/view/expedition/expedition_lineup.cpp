/*
 * Fits the shared lineup screen to the expedition: it answers who stands where and who is idle,
 * and adds hit points to the cards. PutOn and TakeOff change the lineup held by the expedition
 * manager, RangerAt reads it back, and clear sends the whole of it to the server. HpPercent works
 * out the share of hit points from the run's record and the ranger's full value.
 */
#include "view/expedition/expedition_lineup.h"

#include <algorithm>

#include "model/expedition/expedition_manager.h"
#include "model/ranger/ranger_manager.h"
#include "rules/placeholder.h"
#include "view/common/label_colors.h"

namespace view::expedition {
namespace {

ExpeditionManager& Expedition() {
    return FindModel<ExpeditionManager>();
}

constexpr int BAR_TAG = 1;
constexpr double FULL = 100;
// The bar lies within the groove that the layout gives its holder, this far from each of the groove's edges.
constexpr double BAR_MARGIN = 3;
const Color FALLEN_FILL{255, 0, 0};

// Fitted to the groove, which a lineup position and a card of the drawer size differently.
ProgressBar& HpBar(Node& holder) {
    // Decorating a card again finds the bar by its tag instead of laying a second one over it.
    if (const auto bar = holder.ChildByTag<ProgressBar>(BAR_TAG)) return *bar;
    // Read before the bar is added, while the holder's first child is still the layout's groove.
    const Size groove = holder.Children().empty() ? Size{} : holder.Children().front()->ContentSize();
    const auto bar = holder.Add<ProgressBar>("view/expedition/blood_n.png");
    bar->SetTag(BAR_TAG);
    const Size picture = bar->ContentSize();
    if (groove.width > 2 * BAR_MARGIN && picture.width > 0 && picture.height > 0) {
        // A groove 106 wide and a picture 50 wide give (106 - 6) / 50 = 2. The height may shrink
        // but is capped at 1, so a groove 16 high and a picture 20 high give 0.5. Without a usable
        // groove the bar keeps its own size.
        bar->SetScaleX((groove.width - 2 * BAR_MARGIN) / picture.width);
        bar->SetScaleY(std::min(1.0, (groove.height - 2 * BAR_MARGIN) / picture.height));
    }
    return *bar;
}

}  // namespace

double HpPercent(const rules::Ranger& ranger) {
    const message::ExpeditionRanger* record = base::Find(Expedition().m_tRangerMap, ranger.m_nID);
    const int32_t full = ranger.m_finalAttr[rules::FightAttr::MaxHP];
    if (!record || full <= 0) return FULL;
    // FULL is a double, so the division keeps fractions: 300 of 1200 gives 25, and 1 of 3 gives
    // about 33.3 rather than 33.
    return record->m_nHp * FULL / full;
}

NodePtr VLineupMain::create() {
    Listen(NOTIFY_TAG::EXPEDITION_LINEUPUPDATE, [this] { Redraw(); });
    return LineupScreen::create();
}

// Sent whether or not anything changed.
void VLineupMain::clear() {
    message::MsgDoExpeditionLineup lineup;
    for (const auto& [pos, ranger] : Expedition().GteLineupList().first)
        lineup.m_tLineup.emplace_back(pos, ranger.m_nRangerId);
    SendMsg(lineup);
}

rules::RangerPtr VLineupMain::RangerAt(int32_t pos) const {
    // Kept in a local so that the iterator and the end it is compared with belong to the same map.
    const auto lineup = Expedition().GteLineupList().first;
    const auto standing = lineup.find(pos);
    return standing == lineup.end() ? nullptr : FindModel<RangerManager>().GetRanger(standing->second.m_nRangerId);
}

rules::RangerList VLineupMain::IdleRangers() const {
    rules::RangerList idle = FindModel<RangerManager>().GetExpedtionRangerList();
    std::erase_if(idle, [](const rules::RangerPtr& ranger) { return rules::IsPlaceholder(ranger); });
    return idle;
}

void VLineupMain::Decorate(LayoutOwner& card, const rules::RangerPtr& ranger) const {
    const NodePtr holder = card.Member<Node>("m_bloodspr");
    const NodePtr darkening = card.Member<Node>("m_colorlayer");
    const LabelPtr fallen = card.Member<Label>("m_status");
    if (!ranger) {
        // Hides all three parts, so an emptied card does not keep the marks of the ranger it
        // showed before.
        for (const NodePtr& node : {holder, darkening, NodePtr(fallen)}) node->SetVisible(false);
        return;
    }
    const double percent = HpPercent(*ranger);
    const message::ExpeditionRanger* record = base::Find(Expedition().m_tRangerMap, ranger->m_nID);
    // A ranger that has not yet stood in the run's lineup is whole, whatever it carries.
    HpBar(*holder).SetPercent(record && record->m_nHasLineup == 0 ? FULL : percent);
    holder->SetVisible(percent > 0);
    darkening->SetVisible(percent <= 0);
    fallen->SetVisible(percent <= 0);
    SetQualityColors(*fallen, 1, 2);
    // Set after the quality colours so that red is the fill that remains.
    fallen->SetFill(FALLEN_FILL);
}

void VLineupMain::PutOn(const rules::Ranger& ranger, int32_t pos) {
    Expedition().setSaveLineup(ranger.m_nID, ExpeditionManager::SAVE_TYPE::PUT, pos);
}

bool VLineupMain::TakeOff(const rules::Ranger& ranger, int32_t pos) {
    // With two standing, one may leave; the last one is refused, and false tells the caller that
    // nothing was taken off.
    if (Expedition().GteLineupList().second <= 1) {
        PopError("阵型上不能没有人哦");
        return false;
    }
    Expedition().setSaveLineup(ranger.m_nID, ExpeditionManager::SAVE_TYPE::TAKE_OFF, pos);
    return true;
}

}  // namespace view::expedition
