// The free-energy page: the noon and dusk slots with their states, and the claim, the make-up or the wait for the
// next slot.
#pragma once

#include "rules/activity/activity_templates.h"
#include "view/core/view.h"

namespace view::activity {

class VFreeToken : public Widget {
public:
    VFreeToken(const rules::ActivityTmpl& tmpl, int index);

private:
    void ShowSlots();
    static void ShowSlot(Node& slot, int32_t state);

    OUTLET(Node, m_nodeNoon);
    OUTLET(Node, m_nodeDusk);
    OUTLET(Node, m_nodeCanReceive);
    OUTLET(Node, m_nodeNextTime);
    OUTLET(MenuItem, m_btnReceive);
    OUTLET(MenuItem, m_btnFix);
};

}  // namespace view::activity
