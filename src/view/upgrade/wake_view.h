// The awakening screen of one ranger: the items that the awakening takes, the card and power before and after, and
// what the awakening opens. The guide calls OnWake itself.
#pragma once

#include "rules/ranger/ranger.h"
#include "view/core/view.h"
#include "view/upgrade/wake_values.h"

namespace view::upgrade {

class VWakeView : public VBase {
public:
    static constexpr std::string_view NAME = "VWakeView";

    NodePtr create() override;

    // Sends the request for the ranger shown. It checks nothing: the button is disabled when items are short.
    void OnWake() const;

    // The requirement cells' item popup; its way to a source stage comes back to this screen.
    static void ClickFunc(int32_t tmplId, int64_t owned);

    OUTLET(MenuItem, my_wake);

private:
    void Refresh();
    void ShowRequirements(const rules::RangerTmpl& tmpl);
    void ShowFullyAwakened();
    WakeValues ValuesOf(const rules::RangerTmpl& tmpl, int32_t wushuang) const;

    // The ranger of the last opened awakening screen, for the cells' popup.
    static inline int64_t s_rangerId = 0;

    rules::RangerPtr m_ranger;
    WakeValues m_attribute;
    WakeValues m_newattribute;

    OUTLET(Node, m_temlist);
    OUTLET(Node, m_bust);
    OUTLET(Node, m_newbust);
    OUTLET(Label, my_combat);
    OUTLET(Label, my_newcombat);
    OUTLET(Label, m_opentalent);
    OUTLET(Label, m_thelevel);
    OUTLET(Node, m_guanghua);
    OUTLET(Node, m_leftnode);
    OUTLET(Node, m_rightnode);
    OUTLET(Node, m_centernode);
    OUTLET(Node, m_conditions);
};

}  // namespace view::upgrade
