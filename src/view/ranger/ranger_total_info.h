// The popup with everything about one of the player's rangers: a header, and four pages to swipe through.
#pragma once

#include "rules/ranger/ranger.h"
#include "view/core/widget.h"
#include "view/ranger/swipe.h"

namespace view::ranger {

// A derived popup brings a layout that includes this one's, and adds itself to the scene at Z_ORDER.
class VRangerTotalInfo : public Popup {
public:
    static constexpr int PRIORITY = SCROLL_PRIORITY - 1;
    static constexpr int Z_ORDER = 1;

    // Does nothing for no ranger or a placeholder.
    static void Open(const rules::RangerPtr& shown);
    // `bind` binds the derived popup's own callbacks, which its layout needs before it loads.
    explicit VRangerTotalInfo(const rules::Ranger& shown, const std::string& layout = "ccb/ranger/rangertotalinfo.ccbi",
                              const std::function<void()>& bind = {});

private:
    void UpdateInfo(const rules::Ranger& shown);
    void ShowHeader(const rules::Ranger& shown);
    void DragTitle(double distance);
    void Switch(SWITCH direction);
    void ShowPage();

    int m_page = 1;
    Point m_titleOrigin;
    OUTLET(Label, m_labelName);
    OUTLET(Label, m_labelFPName);
    OUTLET(Label, m_labelFightPower);
    OUTLET(Node, m_nodeAnimaPos);
    OUTLET(Label, m_desc);
    OUTLET(Node, m_desNode);
    OUTLET(Node, m_nodePagePos);
    OUTLET(Label, m_labelPage);
    OUTLET(Node, m_nodeInfoPage);
    OUTLET(Layer, m_switchLayer);
};

}  // namespace view::ranger
