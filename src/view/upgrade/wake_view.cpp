/*
 * Rebuilds the awakening screen from the models each time Refresh runs: when the screen opens and
 * after each confirmed awakening. Refresh also keeps the two value sets that the success popup
 * shows, so they must survive until that popup is built. The wake button's state is decided last
 * by whichever step applies: item counts first, then the end of the awakening chain.
 */
#include "view/upgrade/wake_view.h"

#include "message/upgrade.h"
#include "model/item/item_manager.h"
#include "model/kungfu/kungfu_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/upgrade/upgrade_manager.h"
#include "view/common/label_colors.h"
#include "view/smithy/detail_info.h"
#include "view/upgrade/temnode.h"
#include "view/upgrade/wake_success.h"

namespace view::upgrade {
namespace {

using rules::FightAttr;

constexpr size_t SHOWN_NEEDS = 4;
constexpr std::array<Point, SHOWN_NEEDS> CELL_AT{{{0, 90}, {111, 90}, {0, 0}, {111, 0}}};
constexpr Color OPENS_FILL{146, 77, 40};
constexpr Color FULL_FILL{255, 0, 9};
constexpr Color FULL_STROKE{255, 248, 229};

const RangerManager& Rangers() {
    return FindModel<RangerManager>();
}

// The same ranger measured with a given template, so passing the next template gives the power
// after awakening. Rounded down before formatting.
std::string Power(const rules::Ranger& ranger, const rules::RangerTmpl& tmpl) {
    return base::FormatNumber(std::floor(Rangers().GetPowerfunc(ranger, tmpl)));
}

// Emptied first, or each refresh would stack another card; without a card the holder stays empty.
void ShowCard(Node& holder, const rules::RangerTmpl* tmpl) {
    holder.RemoveAllChildren();
    if (NodePtr card = UpgradeManager::GetCard(tmpl)) holder.AddChild(card);
}

}  // namespace

NodePtr VWakeView::create() {
    s_rangerId = curNotifyParam().Int64(1);
    On("OnWake", [this] { OnWake(); });
    NodePtr root = LoadLayout("ccb/upgrade/wake.ccbi");
    Refresh();
    Listen(NOTIFY_TAG::PRACTICE_PRACTICE_WARKUPDATE, [this] {
        // Must come before Refresh, which overwrites both value sets: going from 1 to 2, the popup
        // shows LV1 and LV2, while a refresh first would already have moved them on.
        CurLayer().Add<VWakesuccess>(m_attribute, m_newattribute);
        Refresh();
    });
    return root;
}

void VWakeView::OnWake() const {
    if (m_ranger) SendMsg(message::MsgDoWake{.m_nRangerID = m_ranger->m_nID});
}

void VWakeView::ClickFunc(int32_t tmplId, int64_t owned) {
    // The id is copied into the callback, so the way back leads to this ranger even if s_rangerId
    // changes meanwhile.
    smithy::VSmithyDetailInfo::Open(
        {.itemtmpl = FindModel<ItemManager>().GetItemTmpl(tmplId), .num = owned, .callback = [id = s_rangerId] {
             AddReturnView(NOTIFY_TAG::PRACTICE_PRACTICE_WAKE, id);
         }});
}

// Needs m_ranger set. Both sides use the ranger's current level, so they differ by template alone;
// desc stays empty for the caller to fill.
WakeValues VWakeView::ValuesOf(const rules::RangerTmpl& tmpl, int32_t wushuang) const {
    const rules::KungfuTmpl* talent = FindModel<KungfuManager>().GetKungfuTmpl(tmpl.m_nTalentBuff);
    return {.maxhp = rules::CalcPredictAttr(tmpl, m_ranger->m_nLevel, FightAttr::MaxHP),
            .physicatk = rules::CalcPredictAttr(tmpl, m_ranger->m_nLevel, FightAttr::PhysicAtk),
            .intelligence = rules::CalcPredictAttr(tmpl, m_ranger->m_nLevel, FightAttr::Intelligence),
            .wushuang = wushuang,
            .tianfu = talent ? talent->m_sName : ""};
}

void VWakeView::Refresh() {
    m_guanghua->SetVisible(false);
    m_ranger = Rangers().GetRanger(s_rangerId);
    m_temlist->RemoveAllChildren();
    if (!m_ranger || !m_ranger->m_tTmpl) {
        my_wake->SetEnabled(false);
        return;
    }
    const rules::RangerTmpl& tmpl = *m_ranger->m_tTmpl;
    ShowRequirements(tmpl);

    ShowCard(*m_bust, &tmpl);
    my_combat->SetText(Power(*m_ranger, tmpl));
    const int32_t awake = tmpl.m_nAwakenum.value_or(0);
    m_attribute = ValuesOf(tmpl, awake);

    const rules::RangerTmpl* next = tmpl.m_nAwakenext ? Rangers().GetRangerTmpl(tmpl.m_nAwakenext) : nullptr;
    // Comes after ShowRequirements, whose verdict on the button it overrides.
    if (!next) return ShowFullyAwakened();
    my_newcombat->SetText(Power(*m_ranger, *next));
    ShowCard(*m_newbust, next);
    // The next number is counted, not read from the next template: an unset one counts as 0, so
    // the popup shows LV0 and LV1.
    m_newattribute = ValuesOf(*next, awake + 1);
    m_newattribute.desc = next->m_sAwakenumdesc;
    m_opentalent->SetText(next->m_sAwakenumdesc);
    m_opentalent->SetFill(OPENS_FILL);
}

void VWakeView::ShowRequirements(const rules::RangerTmpl& tmpl) {
    const auto& items = FindModel<ItemManager>();
    const auto* group = base::Find(FindModel<UpgradeManager>().m_tControlTem, tmpl.m_nAwakeitem);
    bool isShort = false;
    for (size_t i = 0; group && i < SHOWN_NEEDS; ++i) {
        std::shared_ptr<VTemnode> cell;
        if (i < group->size()) {
            const rules::AwakeTmpl& need = group->at(i);
            const int64_t owned = items.GetItemNum(need.tmplid);
            // succrate serves as the amount needed: 3 owned against 5 makes the awakening short,
            // and later items cannot undo that.
            isShort = isShort || owned < need.succrate;
            cell = m_temlist->Add<VTemnode>(items.GetItemIcon(need.tmplid), &VWakeView::ClickFunc, need.tmplid,
                                            need.succrate, owned, true);
        } else {
            // Blank cells fill up the grid: a group of three leaves the fourth one empty.
            cell = m_temlist->Add<VTemnode>(Picture(), nullptr, 0, 0, 0);
        }
        cell->SetPosition(CELL_AT.at(i));
    }
    my_wake->SetEnabled(!isShort);
}

// Refresh resets only m_guanghua and the button; the other changes last as long as the view.
void VWakeView::ShowFullyAwakened() {
    m_thelevel->SetVisible(true);
    SetColors(*m_thelevel, FULL_FILL, FULL_STROKE, 2);
    m_guanghua->SetVisible(true);
    m_leftnode->SetPosition({260, 0});
    for (Node* part : {&*m_rightnode, &*m_centernode, &*m_conditions}) part->SetVisible(false);
    m_opentalent->SetVisible(false);
    my_wake->SetEnabled(false);
}

}  // namespace view::upgrade
