/*
 * Shows a treasure's skill slots and sends requests to recast the chosen one or to keep the
 * result. The requests change nothing here: VRECASTINGMAIN_UPDATE runs Refresh, which fetches the
 * treasure again and redraws by way of OnDetail and ShowDetails. m_nTag holds the chosen slot for
 * the display and for both requests. The time label's update calls Tick, which keeps the countdown
 * and the free recasts current between notifications.
 */
#include "view/treasure/recasting_main.h"

#include "message/treasure.h"
#include "model/core/sync_timer.h"
#include "model/item/item_manager.h"
#include "model/item/treasure_manager.h"
#include "model/player/player_param_manager.h"
#include "rules/player/player_params.h"
#include "view/common/countdown.h"
#include "view/common/label_colors.h"
#include "view/treasure/treasure_slots.h"

namespace view::treasure {
namespace {

constexpr Color kCaptionFill{241, 230, 142};
constexpr Color kCaptionStroke{127, 94, 22};
constexpr Color kTimeStroke{202, 0, 6};

const TreasureManager& Treasures() {
    return FindModel<TreasureManager>();
}

}  // namespace

NodePtr VRecastingMain::create() {
    itemId = curNotifyParam().Int64(1);
    LoadSheet("view/treasure/treasure.plist");
    m_treasure = FindModel<ItemManager>().GetItem<rules::Treasure>(itemId);
    if (!m_treasure) {
        base::LogError("there is no treasure {} to recast", itemId);
        return nullptr;
    }
    m_free = FindModel<PlayerParamManager>().GetParamLong(rules::TREASURE_FREE_RECASTS);
    On("OnRecasting", [this] { OnRecasting(); });
    On("OnSave", [this] {
        // The slot is read when the button is tapped, so this keeps the result of the slot then
        // chosen.
        SendMsg(message::MsgDoTreasureRebuildConfirm{.m_nTreasureID = m_treasure->m_nID, .m_nSlot = m_nTag});
    });
    On("OnDetail", [this](int tag) { OnDetail(tag); });
    NodePtr root = LoadLayout("ccb/treasure/recastingmain.ccbi");

    const rules::TreasureTmpl& tmpl = m_treasure->Tmpl();
    m_itemname->SetText(tmpl.m_sName);
    SetQualityColors(*m_itemname, tmpl.m_nQuality, 2);
    ShowIconOrHide(*m_sprIcon, tmpl.m_nID);
    for (Label* caption : {m_current.Get().get(), m_new.Get().get()}) {
        caption->SetTint(kWhite);
        SetColors(*caption, kCaptionFill, kCaptionStroke, 2);
    }
    Refresh();
    Listen(NOTIFY_TAG::VRECASTINGMAIN_UPDATE, [this] { Refresh(); });
    return root;
}

void VRecastingMain::Refresh() {
    // Looked up by id again, so that the page shows the model's present object; if it is gone, the
    // page stays as it was.
    rules::TreasurePtr treasure = FindModel<ItemManager>().GetItem<rules::Treasure>(itemId);
    if (!treasure) return base::LogError("the recast treasure {} is gone", itemId);
    m_treasure = std::move(treasure);
    NameSlots(*m_treasure, {*m_labelTab, *m_Menu});
    m_noimge->SetVisible(true);
    my_save->SetEnabled(false);
    m_consume->SetNumber(Treasures().GetRebuildCost(m_treasure.get()));
    for (Label* text :
         {m_newname.Get().get(), m_newdesc.Get().get(), m_currentname.Get().get(), m_currentdesc.Get().get()})
        text->SetText("");
    // Choosing the same slot again restores the mark and the texts just cleared, so the player's
    // choice survives a refresh.
    OnDetail(m_nTag);

    m_labelTime->SetText("");
    ShowFreeRecasts();
    m_labelTime->SetTint(kWhite);
    SetColors(*m_labelTime, kWhite, kTimeStroke, 2);
    m_labelTime->SetUpdate([this](double) { Tick(); });
}

void VRecastingMain::OnDetail(int tag) {
    // When ChooseSlot refuses the tag, m_nTag keeps the earlier slot, and its details are drawn
    // again.
    if (ChooseSlot(*m_treasure, {*m_labelTab, *m_Menu}, tag)) m_nTag = tag;
    ShowDetails();
}

void VRecastingMain::ShowDetails() {
    const rules::TreasureBuff* buff = SlotOf(*m_treasure, m_nTag);
    if (!buff) return;
    const auto& skills = Treasures().m_tBuffTmplMap;
    m_currentname->SetText("");
    m_currentdesc->SetText("");
    if (const auto* skill = base::Find(skills, buff->m_nBuff)) {
        ShowSkillName(*m_currentname, buff->m_nBuff);
        m_currentdesc->SetText(skill->m_sDesc);
    }
    // Starts from the state without a result, so that a slot with nothing waiting doesn't keep the
    // last slot's text or an enabled save button.
    m_noimge->SetVisible(true);
    my_save->SetEnabled(false);
    m_newname->SetText("");
    m_newdesc->SetText("");
    // A result counts as waiting when m_nTemp has a skill template; otherwise the cleared state
    // above stands.
    const auto* waiting = base::Find(skills, buff->m_nTemp);
    if (!waiting) return;
    ShowSkillName(*m_newname, buff->m_nTemp);
    m_newdesc->SetText(waiting->m_sDesc);
    m_noimge->SetVisible(false);
    my_save->SetEnabled(true);
    m_consume->SetNumber(Treasures().GetRebuildCost(m_treasure.get()));
}

void VRecastingMain::ShowFreeRecasts() {
    // Also renews m_free, which OnRecasting reads to choose between the free and the paid way.
    m_free = FindModel<PlayerParamManager>().GetParamLong(rules::TREASURE_FREE_RECASTS);
    m_gratis->SetVisible(m_free > 0);
    m_gratis->SetText("免费剩余" + std::to_string(m_free) + "数");
    m_consumenode->SetVisible(m_free == 0);
}

void VRecastingMain::Tick() {
    const int64_t remaining = SecondsUntil(FindModel<PlayerParamManager>().GetParamLong(rules::TREASURE_RECAST_TIME));
    ShowFreeRecasts();
    if (remaining > 0) return ShowCountdown(*m_labelTime, remaining, CountdownFormat::HoursMinutesSeconds);
    // Once the time is up the label is cleared a single time, not on every update.
    if (!m_labelTime->Text().empty()) m_labelTime->SetText("");
}

void VRecastingMain::OnRecasting() {
    // Built before the question and captured by value, so the confirmed recast goes to the slot
    // chosen at the tap, even if m_nTag changes meanwhile.
    const message::MsgDoTreasureRebuild request{.m_nTreasureID = m_treasure->m_nID, .m_nSlot = m_nTag};
    // A free recast is sent at once, without the gold question.
    if (m_free > 0) return SendMsg(request);
    const rules::TreasureTmpl& tmpl = m_treasure->Tmpl();
    // Asked whatever the player's gold: a short purse is the server's to refuse.
    VGoldconfirm({.m_text = "重铸" + tmpl.m_sName,
                  .m_onConfirm = [request] { SendMsg(request); },
                  .m_amount = Treasures().GetRebuildCost(m_treasure.get()),
                  .m_quality = tmpl.m_nQuality});
}

}  // namespace view::treasure
