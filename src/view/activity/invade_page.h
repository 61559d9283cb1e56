// The invasion page: the streak and its reward on offer, what the current wave pays, and the wait for the next wave,
// its challenge, or the note that today's waves are all beaten.
#pragma once

#include "rules/activity/activity_templates.h"
#include "view/core/view.h"

namespace view::activity {

class VInvade : public Widget {
public:
    VInvade(const rules::ActivityTmpl& tmpl, int index);

private:
    void ShowWaveRewards();
    void ShowPrompt();
    void UpdateInvade();

    OUTLET(Label, m_num);
    OUTLET(Label, m_times);
    OUTLET(Label, m_desc);
    OUTLET(Node, m_labelList);
    OUTLET(Node, m_rightrwardNode);
    OUTLET(Node, m_lefterwardNode);
    OUTLET(Node, m_prompt);
    OUTLET(Node, m_drivingMen);
};

}  // namespace view::activity
