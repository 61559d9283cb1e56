#include "server/features/growth.h"

#include "base/lookup.h"
#include "rules/upgrade/upgrade_templates.h"
#include "server/features/items.h"
#include "server/features/rangers.h"

namespace server {

Growth::Growth(Player& player) : Feature(player) {
    On(&Growth::Compose);
    On(&Growth::RaiseStar);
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
    Check(Get<Items>().Count(soulId) >= amount, NOT_ENOUGH_SOULS);
    Get<Items>().Spend(soulId, amount);
}

}  // namespace server
