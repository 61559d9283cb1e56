// A row of the rewards screen: one achievement or daily task, its reward, its progress and, once finished, the
// button that claims it.
#pragma once

#include "model/achievement/achievement_manager.h"
#include "view/core/view.h"

namespace view::achievement {

class VtaskNode : public Widget {
public:
    explicit VtaskNode(std::shared_ptr<const AchieveInfo> record);

    // The receive button claims whatever record the row shows now.
    void Update(std::shared_ptr<const AchieveInfo> record);

    static constexpr Size SIZE{914, 140};

    // The tutorial lays its highlight over the first achievement's.
    OUTLET(Node, m_receive);

private:
    void LayOutCondition();

    std::shared_ptr<const AchieveInfo> m_achieve;

    OUTLET(Node, m_bg1);
    OUTLET(Node, m_bg2);
    OUTLET(Sprite, m_itemimg);
    OUTLET(Label, m_title);
    OUTLET(Label, m_reward);
    OUTLET(Label, m_condition);
    OUTLET(Label, m_schedule);
    OUTLET(Node, m_conduct);
};

}  // namespace view::achievement
