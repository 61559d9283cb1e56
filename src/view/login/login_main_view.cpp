/*
 * Moves the login screen between its states and starts the step that belongs to each. SwitchState
 * records the state and ShowState draws it, at once or after the logo has been hidden. Entering
 * ENTERGAME also fetches the server list, to check that the chosen server is still on it.
 */
#include "view/login/login_main_view.h"

#include <algorithm>

#include "model/connect/connect_manager.h"
#include "view/core/view_manager.h"
#include "view/login/account_panels.h"
#include "view/login/server_list.h"

namespace view::login {

using enum VIEW_STATE;

namespace {

constexpr const char* VERSION = "1.0.0.3674";

ConnectManager& Connection() {
    return FindModel<ConnectManager>();
}

bool ShowsLogo(VIEW_STATE state) {
    return state == INITIAL || state == ENTERGAME;
}

void AddVersion(Node& root) {
    const auto label = root.Add<Label>(VERSION, 26);
    label->SetFill(ThemeColor("paper"));
    label->SetOpacity(150);
    label->SetAnchor({0, 0});
    label->SetPosition(10, 4);
}

}  // namespace

NodePtr VLoginMainView::create() {
    m_nState = curNotifyParam().Enum(1, INITIAL);
    On("OnStart", [this] { OnStart(); });
    On("OnBack", [] { Connection().PlatformLogin(); });
    On("OnSwitchAccount", [] { Connection().StartLogin(); });
    On("OnChangeServer", [] { Connection().SelectServer(); });
    // This shows the state held when the logo is gone, so a switch made during the animation is
    // respected.
    On("OnHideEnd", [this] { ShowState(m_nState); });
    On("OnShowEnd", [this] { Play("loop"); });
    On("OnRepeat", [] {});
    NodePtr root = LoadLayout("ccb/login/mainview.ccbi");

    // Old and new state are the same here, so the logo is never hidden; its opening animation
    // plays for INITIAL only.
    SwitchState(m_nState);
    AddVersion(*root);
    // The screen acts once by itself, a thirtieth of a second after it is built, as if start had
    // been tapped.
    root->After(1.0 / 30, [this] { OnStart(); });
    return root;
}

void VLoginMainView::SwitchState(VIEW_STATE state) {
    const bool showedLogo = ShowsLogo(std::exchange(m_nState, state));
    if (showedLogo && !ShowsLogo(state)) {
        Play("logo_hide");
        // The panel waits for OnHideEnd, which calls ShowState.
        return;
    }
    ShowState(state);
    if (state == INITIAL || (state == ENTERGAME && !showedLogo)) Play("logo_show");
}

void VLoginMainView::ShowState(VIEW_STATE state) {
    m_nodeChild->RemoveAllChildren();
    if (NodePtr panel = MakePanel(state)) m_nodeChild->AddChild(panel);

    const bool editsAccount = state == LOGIN || state == REGISTER;
    // In LOGIN and REGISTER the server's name keeps the visibility it had.
    if (!editsAccount) m_labelSvrName->SetVisible(state == ENTERGAME);
    m_btnBack->SetVisible(editsAccount);
    m_btnSwitch->SetVisible(state == ENTERGAME);
    m_btnChangeSvr->SetVisible(state == ENTERGAME);
    m_btnStart->SetVisible(ShowsLogo(state));
    m_bgStick->SetVisible(ShowsLogo(state));

    if (state != ENTERGAME) return;
    m_labelSvrName->SetText(Connection().m_tCurServerInfo.value_or(ServerInfo{}).m_sName);
    CheckChosenServer();
}

NodePtr VLoginMainView::MakePanel(VIEW_STATE state) {
    switch (state) {
        case LOGIN: return std::make_shared<VLoginView>(Guard([this] { SwitchState(REGISTER); }));
        case REGISTER: return std::make_shared<VRegister>(Guard([this] { SwitchState(LOGIN); }));
        case CHOOSESVR: return std::make_shared<VSvrList>();
        default: return nullptr;
    }
}

void VLoginMainView::OnStart() {
    if (m_nState == INITIAL) Connection().PlatformLogin();
    if (m_nState == ENTERGAME) Connection().GSPreLogin();
}

void VLoginMainView::CheckChosenServer() {
    FetchUntilListed(*this, ConnectManager::Cache::EveryAnswer, std::bind_front(&VLoginMainView::TakeOverListed, this));
}

// The answer may come late, so the choice is read afresh. A listed server replaces the stored
// copy, which brings its name and state up to date; one no longer listed is forgotten, and the
// screen returns to INITIAL.
void VLoginMainView::TakeOverListed(const ServerList& servers) {
    auto& chosen = Connection().m_tCurServerInfo;
    if (!chosen) return m_labelSvrName->SetVisible(false);

    const auto listed = std::ranges::find(servers, chosen->m_nID, &ServerInfo::m_nID);
    if (listed != servers.end()) {
        chosen = *listed;
        m_labelSvrName->SetText(chosen->m_sName);
        return;
    }
    chosen.reset();
    ServerChoices(GetDefaults()).Forget();
    SwitchState(INITIAL);
}

void CurrentLoginScreen::SwitchState(VIEW_STATE state) {
    // The request is dropped when another screen is showing.
    if (auto* screen = CurScreen<VLoginMainView>()) screen->SwitchState(state);
}

}  // namespace view::login
