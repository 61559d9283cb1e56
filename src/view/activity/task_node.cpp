/*
 * Draws one task card from its part's state and the matching template: the conditions with their
 * stars, the gold on offer and the time left. The card holds a copy of the part, and UpdateInfo
 * replaces it, either with the part it is given or with the one the manager now has under the same
 * id. It then rebuilds the conditions and restarts the countdown, so it can be called any number
 * of times.
 */
#include "view/activity/task_node.h"

#include "model/activity/activity_manager.h"
#include "model/activity/first_served_manager.h"
#include "model/core/sync_timer.h"
#include "model/currency/currency_manager.h"
#include "view/common/countdown.h"

namespace view::activity {
namespace {

constexpr double kRowStep = 28;
// As the theme's ink, on the card's paper.
constexpr Color kInk{0x1c, 0x17, 0x14};

FirstServedManager& FirstServed() {
    return FindModel<ActivityManager>().FirstServed();
}

}  // namespace

VTaskNode::VTaskNode(const rules::FirstServedPartInfo& part) : m_part(part) {
    AddLayout("ccb/activity/page/tasknode.ccbi");
    m_rewardlabel->SetText("完成奖励：");
    UpdateInfo(&part);
}

void VTaskNode::UpdateInfo(const rules::FirstServedPartInfo* part) {
    if (!part) part = base::Find(FirstServed().m_tFirstServedInfo.partinfomap, m_part.id);
    // A part that is no longer in the manager leaves the card as it was last drawn.
    if (!part) return;
    m_part = *part;
    const rules::FirstServedPart* tmpl = base::Find(FirstServed().m_tFirstServedTmpl.partmap, m_part.id);
    if (!tmpl) return;

    const bool isClaimed = m_part.status == FirstServedManager::RECEIVE;
    m_titlelabel->SetText(tmpl->taskdesc);
    m_havereceived->SetVisible(isClaimed);
    m_currencyspr->SetPicture(FindModel<CurrencyManager>().GetCurrencyInfo(rules::CURRENCY_TYPE::GOLD).m_icon);

    m_tasklist->RemoveAllChildren();
    int row = 0;
    for (const auto& [conditionId, state] : m_part.constatmap) {
        // Counted before the template is looked up, so a condition without one leaves its line
        // blank. Lines stand at 0, -28 and -56, and the third stays at -56 even when the second is
        // missing.
        ++row;
        const rules::FirstServedCon* condition = base::Find(tmpl->conlist, conditionId);
        if (!condition) continue;
        const double y = -(row - 1) * kRowStep;
        auto star = m_tasklist->Add<Sprite>(state == FirstServedManager::NOTFINISH ? "view/icon/activity/star_d.png"
                                                                                   : "view/icon/activity/star_n.png");
        star->SetPosition(0, y);
        auto text = m_tasklist->Add<Label>(condition->desc, TextStyle{.m_size = 22, .m_fill = kInk});
        text->SetAnchor({0, 0.5});
        text->SetPosition(20, y);
    }

    // Stops the countdown of the last call and clears its text, since a claimed card or one out of
    // time starts no new one.
    m_labelTime->ClearUpdate();
    m_labelTime->SetText("");
    if (!isClaimed) {
        const int64_t remaining = FirstServed().RemainingTime(*tmpl);
        // The full gold is offered while time remains, the partial gold after that.
        m_rewardnumlabel->SetNumber(remaining > 0 ? tmpl->fullgold : tmpl->partgold);
        if (remaining > 0) {
            // The countdown wants a moment, not a length, so the server's time is added: 60 left
            // at 1000 is due at 1060.
            RunCountdown(*m_labelTime, {.due = GetServerTime() + remaining,
                                        .format = CountdownFormat::HoursMinutesSeconds,
                                        .prefix = "活动剩余时间：",
                                        .onEnd = [this] { m_labelTime->SetText(""); }});
        }
    }
    m_labelTime->SetVisible(!isClaimed);
    m_rewardlabel->SetVisible(!isClaimed);
    m_currencyspr->SetVisible(!isClaimed);
    m_rewardnumlabel->SetVisible(!isClaimed);
}

}  // namespace view::activity
