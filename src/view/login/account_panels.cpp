/*
 * Builds the forms for login and registration and passes what was typed to the network's account
 * service. Each constructor loads its layout and then puts edit boxes on the places it finds
 * there. Login sends its text unchecked, while registration checks it first.
 */
#include "view/login/account_panels.h"

#include "base/utf8.h"
#include "platform/net/network.h"
#include "view/common/dialogs.h"

namespace view::login {

namespace {

constexpr int BOX_TAG = 2;

EditBoxPtr AddBox(const NodePtr& member, const char* placeholder, int maxLength) {
    // The layout only marks the place: the box takes the size of this child and sits at its lower
    // left corner.
    Node& place = member->Child(BOX_TAG);
    TextStyle style = ThemeText();
    style.m_size = 30;
    auto box = place.Add<EditBox>(place.ContentSize(), style);
    box->SetAnchor({0, 0});
    box->SetPlaceholder(GetDesc(placeholder));
    box->SetMaxLength(maxLength);
    return box;
}

EditBoxPtr AddAccountBox(const NodePtr& member) {
    return AddBox(member, "请输入用户名", 16);
}

EditBoxPtr AddPasswordBox(const NodePtr& member, const char* placeholder) {
    EditBoxPtr box = AddBox(member, placeholder, 21);
    box->SetPassword(true);
    return box;
}

}  // namespace

VLoginView::VLoginView(std::function<void()> openRegister) {
    On("OnLogin", [this] { OnLogin(); });
    On("OnRegister", std::move(openRegister));
    AddLayout("ccb/login/login.ccbi");
    m_account = AddAccountBox(Member("m_nodeAccount"));
    m_password = AddPasswordBox(Member("m_nodePwd"), "请输入密码");
}

void VLoginView::OnLogin() const {
    GetNetwork().Account().Platform_Login(m_account->Text(), m_password->Text());
}

VRegister::VRegister(std::function<void()> openLogin) {
    On("OnReturn", std::move(openLogin));
    On("OnRegister", [this] { OnRegister(); });
    AddLayout("ccb/login/register.ccbi");
    m_account = AddAccountBox(Member("m_nodeAccount"));
    m_password = AddPasswordBox(Member("m_nodePwd"), "请输入密码");
    m_passwordAgain = AddPasswordBox(Member("m_nodeRepPwd"), "请再输入密码");
    // Both boxes report the end of editing, so that correcting either one updates the warning.
    for (const EditBoxPtr& box : {m_password, m_passwordAgain}) {
        box->SetEvents({.ended = Guard([this] { MarkMismatch(); })});
    }
}

// The checks run in order and stop at the first failure, so one tap shows one message and nothing
// is sent.
void VRegister::OnRegister() const {
    if (base::IsBlankText(m_account->Text())) return PopError(GetDesc("用户名不能为空"));
    if (m_password->Text().empty()) return PopError(GetDesc("密码不能为空"));
    if (m_password->Text() != m_passwordAgain->Text()) return PopError(GetDesc("两次输入密码不一致"));
    GetNetwork().Account().Platform_Register(m_account->Text(), m_password->Text());
}

void VRegister::MarkMismatch() const {
    const std::string first = m_password->Text();
    const std::string second = m_passwordAgain->Text();
    m_labelPwdErr->SetFill(ThemeColor("bad"));
    // There is no warning while either box is empty: "abc" with nothing beside it stays unmarked,
    // "abc" with "abd" is marked.
    m_labelPwdErr->SetVisible(!first.empty() && !second.empty() && first != second);
}

}  // namespace view::login
