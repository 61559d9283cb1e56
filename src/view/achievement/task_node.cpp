/*
 * Draws one achievement or daily task as a table row, with its progress, icon and claim button.
 * Rows are reused for other records, so Update sets every part that depends on the record,
 * including what must be hidden again.
 */
#include "view/achievement/task_node.h"

#include "view/common/label_colors.h"

namespace view::achievement {
namespace {

using Type = AchievementManager::ACHIEVE_TYPE;

constexpr double kLineY = 21;
constexpr double kOverlap = 5;

}  // namespace

VtaskNode::VtaskNode(std::shared_ptr<const AchieveInfo> record) {
    // The record is read at the click, so a reused row claims the one that it shows now.
    On("OnReceive", [this] { FindModel<AchievementManager>().Claim(m_achieve->m_nId); });
    AddLayout("ccb/reward/tasknode.ccbi");
    Update(std::move(record));
}

void VtaskNode::Update(std::shared_ptr<const AchieveInfo> record) {
    m_achieve = std::move(record);
    const rules::AchieveNodeTmpl& tmpl = base::Require(m_achieve->m_tTemp, "template of a listed node");
    m_title->SetText(tmpl.m_sName);
    m_reward->SetText("奖励：" + tmpl.m_sRewarddesc);
    m_condition->SetText(tmpl.m_sConddesc);
    // Beyond the target, the target.
    const int32_t progress = std::min(m_achieve->m_nFinishstat, tmpl.m_nTotalfinish);
    m_schedule->SetText("（" + std::to_string(progress) + "/" + std::to_string(tmpl.m_nTotalfinish) + "）");
    // Comes after both texts are set, because it measures them.
    LayOutCondition();

    // Hidden first, so a row without an icon, or whose picture fails to load, does not keep the
    // previous one.
    m_itemimg->SetVisible(false);
    if (tmpl.m_sIcon) {
        if (Picture icon = LoadPicture("view/icon/item/" + *tmpl.m_sIcon + ".png")) {
            m_itemimg->SetPicture(icon);
            m_itemimg->SetVisible(true);
        }
    }

    SetColors(*m_title, Color{237, 195, 108}, Color{0, 0, 0}, 1);
    SetColors(*m_reward, Color{255, 165, 44}, Color{61, 23, 5}, 2);
    SetColors(*m_condition, Color{255, 255, 255}, Color{87, 44, 7}, 2);
    SetColors(*m_schedule, Color{79, 255, 61}, Color{87, 44, 7}, 2);

    // A node not yet taken on looks as one in progress, without the mark.
    const bool isFinished = m_achieve->m_nStat == Type::FINISH;
    // Finished shows the first background and the claim button; in progress, the second and the
    // mark; any other state, the second alone.
    m_bg1->SetVisible(isFinished);
    m_bg2->SetVisible(!isFinished);
    m_conduct->SetVisible(m_achieve->m_nStat == Type::RECIEVE);
    m_receive->SetVisible(isFinished);
}

// The condition and its progress as one line across the row, the progress tucked 5 under the condition's end.
void VtaskNode::LayOutCondition() {
    const double conditionWidth = m_condition->ContentSize().width;
    // In a row 500 wide, a condition of 200 and a progress of 60 start at 120 and 315.
    const double left = (SIZE.width - conditionWidth - m_schedule->ContentSize().width) / 2;
    // Anchored at the left edge and mid-height, so the positions below are left ends on a common
    // centre line.
    m_condition->SetAnchor({0, 0.5});
    m_schedule->SetAnchor({0, 0.5});
    m_condition->SetPosition(left, kLineY);
    m_schedule->SetPosition(left + conditionWidth - kOverlap, kLineY);
}

}  // namespace view::achievement
