// The settings screen: the sound switches, the way to the gift-code popup, and the service buttons.
#pragma once

#include "model/setup/setup_manager.h"
#include "view/core/view.h"

namespace view::setup {

class VsetupView : public VBase {
public:
    static constexpr std::string_view NAME = "VsetupMain";

    NodePtr create() override;

private:
    void OnClickTab(int tag);
    void Switch(Sound sound, bool isOn);
    void ShowSwitches();

    // Of each pair, the first shows while its sound is on.
    OUTLET(Node, m_Btn1);
    OUTLET(Node, m_Btn2);
    OUTLET(Node, m_Btn3);
    OUTLET(Node, m_Btn4);
    OUTLET(MenuItem, m_Btn10);
};

}  // namespace view::setup
