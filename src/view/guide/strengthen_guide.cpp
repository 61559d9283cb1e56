#include "view/guide/strengthen_guide.h"

#include "message/equipment.h"
#include "model/item/equipment_manager.h"
#include "view/core/view.h"
#include "view/smithy/handle_view.h"
#include "view/smithy/smithy_main.h"

namespace view::guide {
namespace {

// The first card of the smithy's weapon tab; null for the placeholder of a player without weapons.
rules::EquipmentPtr FirstWeapon() {
    const rules::EquipmentList weapons =
        FindModel<EquipmentManager>().GetEquipmentList(EquipmentManager::FILTER_TYPE::WEAPON, true, 0);
    if (weapons.empty() || !weapons.front() || weapons.front()->m_nID == 0) return nullptr;
    return weapons.front();
}

}  // namespace

void OpenSmithy() {
    AddReturnView(NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
    AddNotification(NOTIFY_TAG::SMITHY_MAIN_OPEN);
}

bool OpenFirstWeapon() {
    const rules::EquipmentPtr weapon = FirstWeapon();
    if (!weapon) return false;
    AddReturnView(NOTIFY_TAG::SMITHY_MAIN_OPEN, smithy::VSmithyMain::WEAPON);
    AddNotification(NOTIFY_TAG::SMITHY_HANDLE_OPEN, smithy::VSmithyHandle::REFINE, weapon);
    return true;
}

bool StrengthenFirstWeapon() {
    const rules::EquipmentPtr weapon = FirstWeapon();
    if (!weapon) return false;
    SendMsg(message::MsgDoRefineEquipment{.m_nEid = weapon->m_nID});
    return true;
}

}  // namespace view::guide
