/*
 * Builds its form in code, without a layout file, and connects directly with the account id and
 * password typed in. All parts are centred across the design width, and the account text must
 * parse as an id before a connection is made.
 */
#include "view/login/test_login.h"

#include "model/connect/connect_manager.h"
#include "model/core/config_manager.h"
#include "view/common/dialogs.h"

namespace view::login {

namespace {

constexpr Size BOX_SIZE{300, 60};
constexpr double CENTRE = kDesignSize.width / 2;

EditBoxPtr AddBox(Node& layer, const char* name, double y, const char* placeholder) {
    // The field's picture is added before the edit box, so that the text is drawn over it. It is
    // 324 wide against the box's 300, which leaves 12 on each side.
    const auto ground = layer.Add<NineSlice>("view/theme/field.png");
    ground->SetContentSize({BOX_SIZE.width + 24, BOX_SIZE.height});
    ground->SetPosition(CENTRE, y);

    const auto box = layer.Add<EditBox>(BOX_SIZE, ThemeText());
    box->SetName(name);
    box->SetPosition(CENTRE, y);
    box->SetPlaceholder(GetDesc(placeholder));
    return box;
}

}  // namespace

NodePtr VLogin::create() {
    const auto layer = std::make_shared<Node>();
    layer->SetContentSize(kDesignSize);
    // A night scene, so that the plain white words of this testing screen still read.
    layer->Add<Sprite>("view/backdrop/night.jpg")->SetPosition(CENTRE, kDesignSize.height / 2);

    // The heights 220, 140 and 60 leave a gap of 20 between the two fields, each 60 high.
    m_account = AddBox(*layer, "m_account", 220, "请输入用户名");
    m_account->SetMaxLength(22);
    m_password = AddBox(*layer, "m_password", 140, "请输入密码");
    m_password->SetPassword(true);
    // Testers can keep a password in the options; without one the box starts empty.
    m_password->SetText(FindModel<ConfigManager>().GetOption("test_password").value_or(""));

    const auto button = layer->Add<Menu>()->Add<MenuItem>(std::make_shared<Label>(GetDesc("登陆"), 24));
    button->SetPosition(CENTRE, 60);
    button->SetCallback(Guard([this] { goCallBack(); }), "goCallBack");
    return layer;
}

void VLogin::goCallBack() const {
    auto& connection = FindModel<ConnectManager>();
    if (const auto accountId = ParseAccountID(m_account->Text())) {
        connection.DoConnectDirect(*accountId, m_password->Text());
    } else if (connection.m_tCurServerInfo) {
        PopError(GetDesc("请输入数字账号"));
    }
}

}  // namespace view::login
