// The popup over the awakening screen when an awakening has succeeded: the values before on the left, after on the
// right. Closing it releases the guides that wait for it.
#pragma once

#include "view/common/result_popup.h"
#include "view/upgrade/wake_values.h"

namespace view::upgrade {

class VWakesuccess : public ResultPopup {
public:
    static constexpr std::string_view NAME = "VWakesuccess";
    VWakesuccess(const WakeValues& before, const WakeValues& after);

private:
    void Dismiss() override;

    OUTLET(Label, m_maxhp);
    OUTLET(Label, m_physicatk);
    OUTLET(Label, m_intelligence);
    OUTLET(Label, m_wushuang);
    OUTLET(Label, m_newmaxhe);
    OUTLET(Label, m_newphysicatk);
    OUTLET(Label, m_newintelligence);
    OUTLET(Label, m_newwushaung);
    OUTLET(Label, m_desc);
};

}  // namespace view::upgrade
