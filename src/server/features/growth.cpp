/*
 * Handles four requests that make rangers grow, each paid for with the player's own items.
 * Awakening and star raising both swap the ranger's template id for the next one that its template
 * names, where 0 means there is none; levelling adds experience through Rangers, and composing
 * grants a new ranger by template. The costs come out of Items, which counts and spends only what
 * nobody wears.
 */
#include "server/features/growth.h"

#include <cstdlib>

#include "base/lookup.h"
#include "rules/item/item_templates.h"
#include "rules/upgrade/upgrade_templates.h"
#include "server/features/items.h"
#include "server/features/legion.h"
#include "server/features/rangers.h"

namespace server {

Growth::Growth(Player& player) : Feature(player) {
    On(&Growth::LevelUp);
    On(&Growth::Awaken);
    On(&Growth::Compose);
    On(&Growth::RaiseStar);
}

void Growth::LevelUp(const message::MsgDoUpgrade& request) {
    const rules::Ranger ranger = Get<Rangers>().Describe(request.m_nRangerID);
    const int32_t cap = Get<Legion>().RangerLevelCap();
    Check(ranger.m_nLevel < cap, AT_LEVEL_CAP);
    Check(!request.m_tItemIDs.empty(), NOT_A_PILL);
    // An id may be sent several times, once for each pill: ids 7, 7, 9 become two from stack 7 and
    // one from stack 9.
    std::map<int64_t, int32_t> pills;  // stack id to the pills taken from it
    for (const int64_t id : request.m_tItemIDs) ++pills[id];
    int64_t exp = 0;
    for (const auto& [id, count] : pills) {
        // Described before Take, because Take erases a stack that it empties.
        const auto pill = Get<Items>().Describe(id);
        Check(pill->m_tTmpl->m_nPagTag == rules::PAGE_TAG::EXPPILLS, NOT_A_PILL);
        // atoll gives 0 for text that does not start with a number, so the check below refuses it.
        // With "500" and a count of 2, the stack adds 1000.
        const int64_t each = std::atoll(pill->m_tTmpl->m_param.c_str());
        Check(each > 0, NOT_A_PILL);
        Get<Items>().Take(id, count);
        exp += each * count;
    }
    Get<Rangers>().AddExp(request.m_nRangerID, exp, cap);
}

void Growth::Awaken(const message::MsgDoWake& request) {
    const rules::RangerTmpl* tmpl = Get<Rangers>().Describe(request.m_nRangerID).m_tTmpl;
    Check(tmpl->m_nAwakenext != 0, FULLY_AWAKENED);
    const auto& groups = Table(rules::LoadUpgradeTemplates).m_tControlTem;
    // succrate serves here as the number of items needed, not as a chance.
    for (const rules::AwakeTmpl& need : base::ValueOr(groups, tmpl->m_nAwakeitem)) {
        Check(Get<Items>().Count(need.tmplid) >= need.succrate, NOT_ENOUGH_TO_AWAKEN);
        Get<Items>().Spend(need.tmplid, need.succrate);
    }
    Get<Rangers>().Change(request.m_nRangerID, [&](OwnedRanger& owned) { owned.m_tmplId = tmpl->m_nAwakenext; });
}

message::MsgAckComposeRanger Growth::Compose(const message::MsgDoComposeRanger& request) {
    const auto& rows = Table(rules::LoadUpgradeTemplates).m_tComposeTmplMapKey;
    const rules::ComposeRangerTmpl& row = Found(base::Find(rows, request.m_nTmplID), NOT_COMPOSABLE);
    Get<Rangers>().Grant(row.tmplid);
    SpendSouls(row.soulid, row.soulamount);
    return {.resulttmplid = row.tmplid};
}

void Growth::RaiseStar(const message::MsgDoStarRanger& request) {
    const rules::RangerTmpl* tmpl = Get<Rangers>().Describe(request.m_nRangerID).m_tTmpl;
    Check(tmpl->m_nStarnext != 0, STARS_AT_TOP);
    Get<Rangers>().Change(request.m_nRangerID, [&](OwnedRanger& owned) { owned.m_tmplId = tmpl->m_nStarnext; });
    SpendSouls(tmpl->m_nSoulid, tmpl->m_nSoulnum);
}

void Growth::SpendSouls(int32_t soulId, int32_t amount) {
    // A price of zero or less is refused rather than treated as free, for a star as well as for a
    // new ranger.
    Check(amount > 0, NOT_COMPOSABLE);
    Check(Get<Items>().Count(soulId) >= amount, NOT_ENOUGH_SOULS);
    Get<Items>().Spend(soulId, amount);
}

}  // namespace server
