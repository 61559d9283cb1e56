// The daily sign-in page: five days of rewards, the run reached so far, and the button that signs in today.
#pragma once

#include "rules/activity/activity_templates.h"
#include "view/core/view.h"

namespace view::activity {

class VSignPage : public Widget {
public:
    static constexpr int DAYS = 5;

    VSignPage(const rules::ActivityTmpl& tmpl, int index);

private:
    void ShowRewards();
    void DrawProgress();
    void OnSignExc();
    void Reveal(int day);
    void OnClick(int day);

    OUTLET(Node, m_itemlist);
    OUTLET(Node, m_progresslist);
    OUTLET(Node, m_daysprList);
    OUTLET(Node, m_arrawlist_n);
    OUTLET(Node, m_arrawlist_d);
    OUTLET(MenuItem, m_btnSign);
};

}  // namespace view::activity
