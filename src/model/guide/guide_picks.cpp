/*
 * Makes the tutorial's choices of ranger, recruit and weapon, and sends the matching requests. The
 * First functions and ChooseGuideWeapon only pick, reading the managers anew on each call, while
 * the functions that return bool build on them. A true result from the two that send means that
 * the request went out, not that the server accepted it.
 */
#include "model/guide/guide_picks.h"

#include "message/lineup.h"
#include "message/upgrade.h"
#include "model/core/message_delegate.h"
#include "model/item/equipment_manager.h"
#include "model/ranger/ranger_manager.h"
#include "model/upgrade/upgrade_manager.h"

namespace model {

rules::RangerPtr FirstRanger() {
    const rules::RangerList rangers = FindModel<RangerManager>().GetRangerList(rules::FILTER::NONE);
    // An entry that is null or has id 0 is a placeholder and counts as no ranger.
    return !rangers.empty() && rangers.front() && rangers.front()->m_nID != 0 ? rangers.front() : nullptr;
}

rules::RangerPtr FirstIdleRanger() {
    // With this filter the list leaves out the rangers that already stand in a lineup.
    const rules::RangerList idle = FindModel<RangerManager>().GetRangerList(rules::FILTER::ATTEND);
    return !idle.empty() && idle.front() && idle.front()->m_nID != 0 ? idle.front() : nullptr;
}

bool PutFirstIdleRangerOn(int32_t position) {
    const rules::RangerPtr ranger = FirstIdleRanger();
    if (!ranger) return false;
    SendMsg(message::MsgDoSaveLineup{.m_nRangerID = ranger->m_nID,
                                     .m_nOperation = rules::LINEUP_OPERATION::PUT_ON,
                                     .m_nPos = position,
                                     .m_nLineupType = rules::LINEUP_TYPE::NORMAL});
    return true;
}

const rules::ComposeRangerTmpl* FirstComposable() {
    auto& upgrades = FindModel<UpgradeManager>();
    // The refresh must come before the list is read, or the order and the soul counts could be out
    // of date.
    upgrades.RefreshRangerList();
    if (upgrades.m_tComposeTmplMap.empty()) return nullptr;
    const rules::ComposeRangerTmpl* first = upgrades.m_tComposeTmplMap.front();
    // Checking rangerTmpl here is what lets ComposeFirstComposable read its sort id without a test
    // of its own.
    return first && first->tmplid > 0 && first->rangerTmpl ? first : nullptr;
}

bool CanComposeFirst() {
    const rules::ComposeRangerTmpl* compose = FirstComposable();
    return compose && compose->IsComplete();
}

bool ComposeFirstComposable() {
    const rules::ComposeRangerTmpl* compose = FirstComposable();
    if (!compose || !compose->IsComplete()) return false;
    FindModel<UpgradeManager>().m_nSortID = compose->rangerTmpl->m_nSortID;
    SendMsg(message::MsgDoComposeRanger{.m_nTmplID = compose->tmplid});
    return true;
}

std::optional<GuideWeapon> ChooseGuideWeapon() {
    const rules::RangerPtr first = FirstRanger();
    if (!first || !first->m_tTmpl) return std::nullopt;
    const rules::Ranger& ranger = *first;

    using FILTER_TYPE = EquipmentManager::FILTER_TYPE;
    // The list comes with the ranger's own weapon first and then the best free ones, so the first
    // piece that suits the profession is the answer.
    for (const rules::EquipmentPtr& piece : FindModel<EquipmentManager>().GetEquipmentList(
             FILTER_TYPE::WEAPON | FILTER_TYPE::EQUIPED, true, ranger.m_nID)) {
        if (piece && EquipmentManager::CanBeEquipByPro(*piece, ranger.m_tTmpl->m_nProfession)) {
            return GuideWeapon{.m_nWeaponID = piece->m_nID, .m_nRangerID = ranger.m_nID};
        }
    }
    return std::nullopt;
}

}  // namespace model
