// The activities screen of the main menu: sign-in, free energy, first-come tasks and the picture pages.
#pragma once

#include "view/activity/activity_screen.h"

namespace view::activity {

class VActivityMain : public ActivityScreen {
public:
    static constexpr std::string_view NAME = "VActivityMain";

protected:
    std::vector<rules::ActivityTmpl> ShownTabs() const override;
    int32_t InfoNum(int32_t type) const override;
    NodePtr MakePage(const rules::ActivityTmpl& tmpl, int index) const override;
};

}  // namespace view::activity
