#include "view/setup/create_role.h"

#include "message/player.h"
#include "model/setup/setup_manager.h"

namespace view::setup {
namespace {

constexpr Point PLACE{365, 163};

}  // namespace

VCreateRole::VCreateRole() {
    On("OnRandom", [this] { OnRandom(); });
    On("OnSell", [this] { OnSell(); });
    AddLayout("ccb/createrole.ccbi");
    SetPosition(PLACE);
    m_editName->SetPlaceholder(GetDesc("军团名称"));
    OnRandom();
}

void VCreateRole::OnRandom() {
    m_editName->SetText(FindModel<SetupManager>().RandomLegionName());
}

// The box counts characters and the limit counts bytes, so a Chinese name can be typed too long.
void VCreateRole::OnSell() {
    const std::string name = m_editName->Text();
    if (name.empty()) return PopError("军团名称不能为空！");
    if (name.size() > message::MsgReqSetupRole::MAX_NAME_BYTES) return PopError("军团名称过长！");
    SendMsg(message::MsgReqSetupRole{.m_sName = name});
}

}  // namespace view::setup
