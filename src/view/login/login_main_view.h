// The first screen: the title and the start button, or one of the account and server panels.
#pragma once

#include "model/connect/login_presenter.h"
#include "model/connect/server_info.h"
#include "view/core/screen.h"

namespace view::login {

class VLoginMainView : public Screen {
public:
    static constexpr std::string_view NAME = "VLoginMainView";

    NodePtr create() override;

    void SwitchState(VIEW_STATE state);

private:
    void ShowState(VIEW_STATE state);
    NodePtr MakePanel(VIEW_STATE state);
    void OnStart();
    void CheckChosenServer();
    void TakeOverListed(const ServerList& servers);

    VIEW_STATE m_nState = VIEW_STATE::INITIAL;

    OUTLET(Node, m_nodeChild);
    OUTLET(Label, m_labelSvrName);
    OUTLET(Node, m_btnBack);
    OUTLET(Node, m_btnSwitch);
    OUTLET(Node, m_btnChangeSvr);
    OUTLET(Node, m_btnStart);
    OUTLET(Node, m_bgStick);
};

class CurrentLoginScreen : public LoginPresenter {
public:
    void SwitchState(VIEW_STATE state) override;
};

}  // namespace view::login
