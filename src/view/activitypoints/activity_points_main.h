// The activity-points screen of the town: the invasions, and whatever else its hub lists.
#pragma once

#include "view/activity/activity_screen.h"

namespace view::activitypoints {

class VActivityPointsMain : public activity::ActivityScreen {
public:
    static constexpr std::string_view NAME = "VActivityPointsMain";

protected:
    std::vector<rules::ActivityTmpl> ShownTabs() const override;
    int32_t InfoNum(int32_t type) const override;
    NodePtr MakePage(const rules::ActivityTmpl& tmpl, int index) const override;
    // For the way back from an invasion's battle.
    void OnChosen(Point offset) override;
};

}  // namespace view::activitypoints
