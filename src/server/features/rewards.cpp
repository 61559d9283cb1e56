/*
 * Sends each drop to the feature that handles its type and returns a drop for the caller to
 * report. Only GrantRanger may return another drop than the one it was asked for.
 */
#include "server/features/rewards.h"

#include "server/features/items.h"
#include "server/features/legion.h"
#include "server/features/lineups.h"
#include "server/features/rangers.h"
#include "server/features/wallet.h"

namespace server {

using rules::DROP_TYPE;

constexpr int32_t SHARDS_FOR_A_DOUBLE = 10;

rules::Drop Rewards::Grant(const rules::Drop& drop) {
    // Zero or less pays nothing, whatever the type.
    if (drop.m_nAmount <= 0) return drop;
    switch (drop.m_nType) {
        case DROP_TYPE::ITEM: Get<Items>().Add(drop.m_nID, drop.m_nAmount); break;
        case DROP_TYPE::CURRENCY: Get<Wallet>().Grant(CURRENCY_TYPE{drop.m_nID}, drop.m_nAmount); break;
        case DROP_TYPE::PLAYER_EXP: Get<Legion>().AddExp(drop.m_nAmount); break;
        case DROP_TYPE::RANGER_EXP:
            // Each ranger gets the full amount, not a share of it.
            for (const auto& [pos, ranger] : Get<Lineups>().Lineup())
                Get<Rangers>().AddExp(ranger, drop.m_nAmount, Get<Legion>().RangerLevelCap());
            break;
        case DROP_TYPE::RANGER: return GrantRanger(drop.m_nID);
        default: Refuse(SERVER_FAULT);
    }
    return drop;
}

rules::Drops Rewards::Grant(const rules::Drops& drops) {
    rules::Drops paid;
    // Paid in order, so a new hero listed twice comes first as a ranger and then as 10 shards.
    for (const rules::Drop& drop : drops) paid.push_back(Grant(drop));
    return paid;
}

rules::Drop Rewards::GrantRanger(int32_t tmplId) {
    Rangers& rangers = Get<Rangers>();
    const rules::RangerTmpl& tmpl = Found(rangers.Templates().GetRangerTmpl(tmplId), NO_SUCH_RANGER);
    // Asked beforehand because Rangers::Grant refuses an owned hero. The call back into Grant goes
    // no deeper, as its drop is an ITEM.
    if (rangers.OwnsHero(tmpl.m_nSortID))
        return Grant(rules::Drop{DROP_TYPE::ITEM, tmpl.m_nSoulid, SHARDS_FOR_A_DOUBLE});
    rangers.Grant(tmplId);
    return {DROP_TYPE::RANGER, tmplId, 1};
}

}  // namespace server
