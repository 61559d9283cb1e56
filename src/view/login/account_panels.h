// The login screen's two forms: logging in with an account, and registering one.
#pragma once

#include "view/core/widget.h"

namespace view::login {

class VLoginView : public Widget {
public:
    explicit VLoginView(std::function<void()> openRegister);

private:
    void OnLogin() const;

    EditBoxPtr m_account;
    EditBoxPtr m_password;
};

class VRegister : public Widget {
public:
    explicit VRegister(std::function<void()> openLogin);

private:
    void OnRegister() const;
    void MarkMismatch() const;

    EditBoxPtr m_account;
    EditBoxPtr m_password;
    EditBoxPtr m_passwordAgain;
    OUTLET(Label, m_labelPwdErr);
};

}  // namespace view::login
