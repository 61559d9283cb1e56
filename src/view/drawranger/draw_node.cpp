/*
 * Turns a tap on one of the three draw buttons into a pack, a type and a price for the draw
 * manager, and keeps the panels in step with it. Refresh runs once on construction and again on
 * each draw update; it first puts both free-draw panels into their priced state, then starts
 * countdowns on their labels. A panel turns free only when its countdown ends and calls
 * ShowRuneFree or ShowGoldFree.
 */
#include "view/drawranger/draw_node.h"

#include "model/drawranger/draw_ranger_manager.h"
#include "model/player/player_param_manager.h"
#include "model/vip/vip_manager.h"
#include "view/common/countdown.h"
#include "view/common/dialogs.h"
#include "view/core/view_manager.h"

namespace view::drawranger {
namespace {

constexpr int FREE_PART = 1;
constexpr int PRICED_PART = 2;

DrawRangerManager& Draws() {
    return FindModel<DrawRangerManager>();
}

}  // namespace

VDrawNode::VDrawNode() : m_pack(Draws().GetFirstPackId()) {
    On("OnDraw", [this](int tag) { OnDraw(tag); });
    AddLayout("ccb/drawranger/drawrnode.ccbi");
    Listen(NOTIFY_TAG::DRAWRANGER_DRAW_UPDATE, [this] { Refresh(); });
    Refresh();
}

// Does nothing without a pack, or with one that the template map lacks. Type 1 is sent without
// asking even when it costs, type 2 skips the question only while its free time has come, and type
// 3 asks each time.
void VDrawNode::OnDraw(int type) {
    m_drawType = type;
    if (!m_pack || !base::Find(Draws().m_tPackTmplMap, *m_pack)) return;
    const int32_t pack = *m_pack;
    if (type == 1) return Send(type, DrawRangerManager::IsRuneFree() ? 0 : Draws().GetPriceTTF(pack, 1));
    if (type == 2 && DrawRangerManager::IsGoldFreeByTime()) return Send(type, 0);
    const int32_t price = Draws().GetPriceTTF(pack, type);
    // The price is captured by value, so the amount sent on confirming is the amount that the
    // dialog showed, even if a refresh came in between.
    VGoldconfirm({.m_text = type == 2 ? "元宝点将" : "十连点将",
                  .m_onConfirm = [this, type, price] { Send(type, price); },
                  .m_amount = static_cast<double>(price)});
}

void VDrawNode::Send(int type, int32_t price) const {
    if (m_pack) Draws().DrawRanger(*m_pack, type, price);
}

void VDrawNode::Refresh() {
    const int32_t pack = m_pack.value_or(0);
    Node& rune = Panel(1);
    m_reddot->ChildByTag(1)->SetVisible(false);
    rune.ChildByTag(PRICED_PART)->SetVisible(true);
    m_oneCost->SetNumber(Draws().GetPriceTTF(pack, 1));
    // The comparison is strict: with 5 granted, 4 used still leaves a free draw, while 5 used does
    // not.
    const bool hasFreeRunes = FindModel<VipManager>().GetVipparama(VipFuncType::DRAWRANGERRUNEFREETIME) >
                              FindModel<PlayerParamManager>().GetParam(rules::DRAWRANGER_PARAM_RUNEFREEUSED);
    if (hasFreeRunes) {
        rune.ChildByTag(FREE_PART)->SetVisible(true);
        m_freeTips->SetText("");
        m_countTTF->SetVisible(true);
        StartCountdown(*m_countTTF, rules::DRAWRANGER_PARAM_RUNEFREETIME, false, [this] { ShowRuneFree(); });
    } else {
        m_countTTF->SetVisible(false);
        m_countTTF->ClearUpdate();
        // Five, whatever the VIP level grants: the words are the layout's promise, not a count.
        m_freeTips->SetText("每日前五次免费!");
    }

    Node& gold = Panel(2);
    m_reddot->ChildByTag(2)->SetVisible(false);
    gold.Child(FREE_PART).Child(1).SetVisible(false);
    gold.ChildByTag(PRICED_PART)->SetVisible(true);
    m_twoCost->SetNumber(Draws().GetPriceTTF(pack, 2));
    m_countdowTTF->SetText("");
    StartCountdown(*m_countdowTTF, rules::DRAWRANGER_PARAM_GOLDFREETIME, true, [this] { ShowGoldFree(); });

    m_threeCost->SetNumber(Draws().GetPriceTTF(pack, 3));
    DispatchNotification(NOTIFY_TAG::DRAWRANGER_FRIENDSHIP_UPDATEREDDOT);
}

void VDrawNode::StartCountdown(Label& label, int32_t timeKey, bool showsHours, std::function<void()> onFree) {
    label.SetUpdate([&label, timeKey, showsHours, onFree = std::move(onFree)](double) {
        const int64_t remaining = DrawRangerManager::Remaining(timeKey);
        // A time already past ends the countdown on its first tick, so a draw that is free when
        // the page opens takes the same path as one that becomes free later.
        if (remaining < 1) {
            const std::function<void()> done = onFree;  // Clearing ends this function and what it holds.
            label.ClearUpdate();
            return done();
        }
        ShowCountdown(label, remaining,
                      showsHours ? CountdownFormat::HoursMinutesSeconds : CountdownFormat::MinutesSeconds);
    });
}

// Undone by the next Refresh, which hides the red dot and shows the price again before it starts a
// new countdown.
void VDrawNode::ShowRuneFree() {
    m_reddot->ChildByTag(1)->SetVisible(true);
    m_freeTips->SetText("本次免费!");
    m_countTTF->SetText("");
    Panel(1).ChildByTag(PRICED_PART)->SetVisible(false);
    DispatchNotification(NOTIFY_TAG::DRAWRANGER_FRIENDSHIP_UPDATEREDDOT);
}

void VDrawNode::ShowGoldFree() {
    m_reddot->ChildByTag(2)->SetVisible(true);
    Panel(2).ChildByTag(PRICED_PART)->SetVisible(false);
    m_countdowTTF->SetText("");
    DispatchNotification(NOTIFY_TAG::DRAWRANGER_FRIENDSHIP_UPDATEREDDOT);
}

}  // namespace view::drawranger
