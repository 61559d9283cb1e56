// The VIP privileges: the player's level, the way to the next, and a page for each level. It shows the moment of
// its opening.
#pragma once

#include "view/core/view.h"
#include "view/playerview/pager.h"

namespace view::playerview {

class VPlayerViewRight : public Popup {
public:
    static std::shared_ptr<VPlayerViewRight> Open();

    VPlayerViewRight();

private:
    void ShowProgress(int32_t level);
    void ShowPageTitle(int32_t level);

    std::optional<Pager> m_pager;

    OUTLET(Label, m_curVipLevel);
    OUTLET(ProgressBar, m_expBar);
    OUTLET(Label, m_vipExp);
    OUTLET(Label, m_vipLevel);
    OUTLET(Label, m_chargeNum);
    OUTLET(Node, m_layerScroll);
};

}  // namespace view::playerview
