/*
 * Handles the choice of head and builds the profile that the client views. It keeps no state of
 * its own: the head goes to Legion, and View gathers the record, VIP level and line-up from the
 * other features at the time of the request. DescribeRanger supplies the entry for each position
 * in the line-up.
 */
#include "server/features/appearance.h"

#include <algorithm>

#include "server/features/items.h"
#include "server/features/legion.h"
#include "server/features/lineups.h"
#include "server/features/rangers.h"
#include "server/features/skills.h"
#include "server/features/wallet.h"

namespace server {

Appearance::Appearance(Player& player) : Feature(player) {
    On(&Appearance::ChangeHead);
    On(&Appearance::View);
}

void Appearance::ChangeHead(const message::MsgDoChangeHead& request) {
    const auto& heroes = Get<Rangers>().Templates().m_tModelTmpl;
    // Here headid holds a hero's sort id; the head that is set is that hero's m_nHeadId. For an
    // unknown id the search gives end, and the check below stops before reading through it.
    const auto hero = std::ranges::find(heroes, request.headid, &rules::RangerModelTmpl::m_nSortId);
    Check(hero != heroes.end() && Get<Rangers>().OwnsHero(hero->m_nSortId), HEAD_NOT_OWNED);
    Get<Legion>().SetHead(hero->m_nHeadId);
}

message::MsgAckViewPlayer Appearance::View(const message::MsgDoViewPlayer& request) {
    Check(request.pid == PlayerId(), NO_SUCH_PLAYER);
    const rules::PlayerInfo record = Get<Legion>().Info();
    rules::PlayerViewInfo view{.id = record.m_nPlyID,
                               .level = record.m_nLevel,
                               .viplevel = Get<Wallet>().VipLevel(),
                               .headid = record.m_nHeadID,
                               .name = record.m_sName};
    for (const auto& [position, id] : Get<Lineups>().Lineup()) {
        // The profile's power is the sum over the line-up, so rangers left out of it add nothing.
        // Two entries of 300 and 200 add 500.
        view.power += view.rangermap.emplace_back(DescribeRanger(id, position)).power;
    }
    return {.playerInfo = view};
}

rules::RangerViewInfo Appearance::DescribeRanger(int64_t id, int32_t position) const {
    const rules::Ranger ranger = Get<Rangers>().Describe(id);
    // Refers into the local ranger, so the attributes must be copied into the view before this
    // method returns.
    const auto& attributes = ranger.m_finalAttr.m_tValues;
    rules::RangerViewInfo view{.id = id,
                               .tmplid = ranger.m_nTmplID,
                               .level = ranger.m_nLevel,
                               .power = ranger.m_nPower,
                               .index = position,
                               .relationskill = ranger.m_tActiveRel,
                               .attrmap = {attributes.begin(), attributes.end()}};
    const Items& items = Get<Items>();
    for (const auto& [itemId, item] : items.Owned()) {
        const bool isEquipment = items.TemplateOf(item.m_tmplId).m_nType == rules::ITEM_TYPE::EQUIPMENT;
        // The view lists template ids rather than item ids, so two worn items of one template
        // appear as two equal entries.
        if (isEquipment && item.m_wearer == id) view.equipmentmap.push_back(item.m_tmplId);
    }
    view.kungfumap = Get<Skills>().Learned(id);
    return view;
}

}  // namespace server
