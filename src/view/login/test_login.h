// A bare screen for testers: logs an account straight into the test server of the options.
#pragma once

#include "view/core/screen.h"

namespace view::login {

class VLogin : public Screen {
public:
    static constexpr std::string_view NAME = "VLogin";

    NodePtr create() override;

private:
    void goCallBack() const;

    EditBoxPtr m_account;
    EditBoxPtr m_password;
};

}  // namespace view::login
