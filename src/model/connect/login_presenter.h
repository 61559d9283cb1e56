// How the connection reaches the login screen.
#pragma once

namespace model {

enum class VIEW_STATE { INITIAL = 1, LOGIN, REGISTER, CHOOSESVR, ENTERGAME };

class LoginPresenter {
public:
    virtual ~LoginPresenter() = default;

    // Does nothing unless the login screen is current.
    virtual void SwitchState(VIEW_STATE state) = 0;
};

}  // namespace model
