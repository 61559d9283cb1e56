/*
 * Runs a player through the points of a path, one step at a time. Trigger acts on the current
 * point: a chest pays and moves on at once, while a battle only starts there and comes back later
 * through Won or Lost, the handlers given to Battles in the constructor. Hit points stay in
 * m_rangers from battle to battle until Reset spends a run, heals the rangers and returns to step
 * 1. Whatever moves m_step must then call MeetOpponent, because the stored opponent belongs to the
 * current step, and push the changed state to the client.
 */
#include "server/features/expedition.h"

#include <algorithm>

#include "base/lookup.h"
#include "server/features/arena_ladder.h"
#include "server/features/battles.h"
#include "server/features/legion.h"
#include "server/features/player_params.h"
#include "server/features/rangers.h"
#include "server/features/rewards.h"
#include "server/features/skills.h"
#include "server/features/wallet.h"

namespace server {
namespace {

using rules::COMBAT_SOURCE;
using rules::DROP_TYPE;
using rules::EXPEDITION_POINT;

constexpr Result NOT_THE_CURRENT_POINT{0x3D01};
constexpr Result NO_RUNS_LEFT{0x3D02};
constexpr Result NOBODY_TO_FIGHT{0x3D03};
constexpr Result BAD_LINEUP{0x3D04};

// Places in the lineup run from 1 to 6; a position of 0 keeps a ranger out of it.
constexpr int POSITIONS = 6;
// A won battle costs each ranger who fought this share of the hit points that it had at the start of the run.
constexpr int32_t WOUND_PERCENT = 20;
// A chest's item: experience pills, more of them the better the chest.
constexpr int32_t CHEST_ITEM = 1001;

}  // namespace

Expedition::Expedition(Player& player) : Feature(player) {
    On(&Expedition::Trigger);
    On(&Expedition::Reset);
    On(&Expedition::Arrange);
    Get<Battles>().OnWin(COMBAT_SOURCE::EXPEDITION, [this](int32_t point, int32_t) { return Won(point); });
    Get<Battles>().OnLoss(COMBAT_SOURCE::EXPEDITION, [this](int32_t point) { Lost(point); });
}

// The opponent is saved as it was met, not looked up again, since the ladder can change while the
// player stands at the point.
void Expedition::Saved(Archive& save) {
    save("day", m_day)("today", m_today)("total", m_total)("step", m_step)("rangers", m_rangers);
    save("foe", m_foeId)("foe name", m_foeName)("foe level", m_foeLevel)("foe head", m_foeHead)("foes", m_foes);
}

void Expedition::CatchUp() {
    // Every ranger has a record, at full health until a run wounds it.
    for (const auto& [id, owned] : Get<Rangers>().Owned())
        if (!m_rangers.contains(id)) m_rangers[id] = {.m_hp = FullHp(id)};
    const int64_t today = Get<PlayerParams>().Today();
    // Only a later day clears the count of runs. The step, the wounds and the opponent stay, so a
    // run begun yesterday goes on today.
    if (m_day >= today) return;
    m_day = today;
    m_today = 0;
    PushInfo();
}

void Expedition::PushLogin() {
    PushInfo();
    PushRangers();
    PushEnemy();
}

message::MsgAckExpeditionTrig Expedition::Trigger(const message::MsgDoExpeditionTrig& request) {
    // Step 0 means that no run was started yet, so even a request for point 0 is refused. After
    // the last point the step has no template, and the lookup below refuses with the same result.
    Check(m_step >= 1 && request.m_nPoint == m_step, NOT_THE_CURRENT_POINT);
    const rules::ExpeditionTmpl& point =
        Found(base::Find(Templates().m_tExpeditionTmplMap, request.m_nPoint), NOT_THE_CURRENT_POINT);

    if (point.m_nType != static_cast<int32_t>(EXPEDITION_POINT::BATTLE)) {
        // A point without a currency entry for the legion's level pays zero coins and zero of the
        // hero currency, but still its item.
        const auto [silver, hero] =
            Templates().Currency(point.m_nId, Get<Legion>().Level()).value_or(std::pair{0.0, 0});
        const message::ExpeditionTrigList list{.type = static_cast<int32_t>(EXPEDITION_POINT::CHEST),
                                               .coin = static_cast<int32_t>(silver),
                                               .hero = hero,
                                               .tmpl = CHEST_ITEM,
                                               .num = std::max(point.m_nQua, 1)};
        // The step moves before the reward is granted, so a second request for the same chest no
        // longer matches the current point.
        ++m_step;
        MeetOpponent();
        PushInfo();
        PushEnemy();
        Get<Rewards>().Grant(rules::Drops{
            {DROP_TYPE::CURRENCY, static_cast<int32_t>(CURRENCY_TYPE::COIN), list.coin},
            {DROP_TYPE::CURRENCY, static_cast<int32_t>(CURRENCY_TYPE::HERO), list.hero},
            {DROP_TYPE::ITEM, list.tmpl, list.num},
        });
        return {.list = list};
    }

    CombatBuilder builder = Get<Battles>().Muster(COMBAT_SOURCE::EXPEDITION, rules::TERRAIN_TYPE{point.m_nField});
    // Muster's own units are dropped: this battle takes its attackers from the expedition's
    // lineup, with the hit points they have left.
    builder.m_start.m_tUnitRecords.clear();
    const Rangers& rangers = Get<Rangers>();
    for (const auto& [id, carried] : m_rangers) {
        if (carried.m_pos < 1 || carried.m_pos > POSITIONS || carried.m_hp <= 0 || !rangers.Owned().contains(id))
            continue;
        builder.AddRanger(rules::TEAM_TYPE::ATTACK, carried.m_pos, rangers.Describe(id));
        for (const int32_t skill : Get<Skills>().Learned(id)) builder.AddKungfu(skill);
        // The record meant is the one AddRanger has just appended, so nothing that appends another
        // unit may come between the two.
        builder.m_start.m_tUnitRecords.back().m_nInitHp = carried.m_hp;
    }
    Check(!builder.m_start.m_tUnitRecords.empty(), NOBODY_TO_FIGHT);
    // Remembers how many units attack, to tell whether any foe joins them. With three rangers and
    // no foe left the size stays 3, and the check below refuses the battle.
    const size_t attackers = builder.m_start.m_tUnitRecords.size();
    for (const auto& [pos, foe] : m_foes) {
        if (foe.m_hp <= 0 || !rangers.Templates().GetRangerTmpl(foe.m_tmplId)) continue;
        builder.AddTemplate(rules::TEAM_TYPE::DEFENCE, pos, foe.m_tmplId, foe.m_level);
        builder.m_start.m_tUnitRecords.back().m_nInitHp = foe.m_hp;
    }
    Check(builder.m_start.m_tUnitRecords.size() > attackers, NOBODY_TO_FIGHT);
    // The step stays as it is until Won is called; a lost battle leaves the player at the same
    // point.
    Get<Battles>().Start(builder.m_start, COMBAT_SOURCE::EXPEDITION, point.m_nId);
    return {.list = {.type = static_cast<int32_t>(EXPEDITION_POINT::BATTLE)}};
}

void Expedition::Reset(const message::MsgDoExpeditionReset&) {
    // A run is spent when it starts, not when it ends, so giving one up halfway brings nothing
    // back.
    Check(RunsLeft() > 0, NO_RUNS_LEFT);
    ++m_today;
    ++m_total;
    m_step = 1;
    for (auto& [id, carried] : m_rangers) {
        carried.m_hp = FullHp(id);
        // Between resets Arrange only sets this flag and never clears it. A ranger taken out of
        // the lineup during a run therefore keeps it until the next run, when it follows the
        // position again.
        carried.m_hasLineup = carried.m_pos > 0 ? 1 : 0;
    }
    MeetOpponent();
    PushInfo();
    PushRangers();
    PushEnemy();
}

// Checks the whole request before changing anything, so a bad entry leaves the old lineup in
// place. A position or a ranger named twice fails on the second insert. An empty request takes
// everybody out.
void Expedition::Arrange(const message::MsgDoExpeditionLineup& request) {
    std::set<int32_t> positions;
    std::set<int64_t> placed;
    for (const auto& [pos, id] : request.m_tLineup) {
        Check(pos >= 1 && pos <= POSITIONS && positions.insert(pos).second, BAD_LINEUP);
        Check(m_rangers.contains(id) && placed.insert(id).second, BAD_LINEUP);
    }
    for (auto& [id, carried] : m_rangers) carried.m_pos = 0;
    for (const auto& [pos, id] : request.m_tLineup) {
        m_rangers[id].m_pos = pos;
        m_rangers[id].m_hasLineup = 1;
    }
}

rules::Drops Expedition::Won(int32_t point) {
    // The wound is a share of the full hit points, not of those left, and never kills. Of 1000
    // full points it takes 200: a ranger at 700 goes to 500, and one at 150 stops at 1.
    for (auto& [id, carried] : m_rangers)
        if (carried.m_pos > 0 && carried.m_hp > 0)
            carried.m_hp = std::max(1, carried.m_hp - FullHp(id) * WOUND_PERCENT / 100);
    // A win at a point that is no longer the current one, as after a reset, does not move the
    // step.
    if (point == m_step) ++m_step;
    MeetOpponent();
    PushInfo();
    PushRangers();
    PushEnemy();
    return {};
}

// Those who fought fall; the opponent stands as it was.
void Expedition::Lost(int32_t) {
    // Fallen rangers keep their positions, but Trigger passes over them. The player can arrange
    // others who still have hit points and try the same point again; the fallen rise with the next
    // Reset.
    for (auto& [id, carried] : m_rangers)
        if (carried.m_pos > 0) carried.m_hp = 0;
    PushInfo();
    PushRangers();
    PushEnemy();
}

const rules::ExpeditionTemplates& Expedition::Templates() const {
    return Table(rules::LoadExpeditionTemplates);
}

// The runs granted by the VIP level add to the free ones. With 2 granted, 1 free and 2 started
// today, 1 is left.
int32_t Expedition::RunsLeft() const {
    return Get<Wallet>().VipGrants(rules::VipFuncType::EXPEDITION) + Templates().m_tExpeditionConst.m_nFreetimes -
           m_today;
}

// The old opponent is cleared first, so a chest, the end of the path or a ladder without a
// suitable rival leaves none.
void Expedition::MeetOpponent() {
    m_foeId = 0;
    m_foes.clear();
    const rules::ExpeditionTmpl* point = base::Find(Templates().m_tExpeditionTmplMap, m_step);
    if (!point || point->m_nType != static_cast<int32_t>(EXPEDITION_POINT::BATTLE)) return;
    const ArenaLadder& ladder = Shared<ArenaLadder>();
    // Counts the battle points up to and including the current one; chests do not make the next
    // rival stronger.
    const auto battles = std::ranges::count_if(Templates().m_tExpeditionTmplMap, [&](const auto& entry) {
        return entry.first <= m_step && entry.second.m_nType == static_cast<int32_t>(EXPEDITION_POINT::BATTLE);
    });
    // The weakest rivals stand lowest in the ranks.
    const PublicRecord* record = nullptr;
    // In a ladder of 100 the third battle starts looking at rank 98 and climbs towards rank 1,
    // past the player and ranks without a record. If the battles outnumber the ranks by one or
    // more, the start is below 1 and nobody is found.
    for (int32_t rank = ladder.Size() - static_cast<int32_t>(battles) + 1; rank >= 1 && !record; --rank) {
        const int64_t id = ladder.At(rank);
        if (id != PlayerId()) record = ladder.Describe(id);
    }
    if (!record) return;
    m_foeId = record->m_id;
    m_foeName = record->m_name;
    m_foeLevel = record->m_level;
    m_foeHead = record->m_headId;
    const auto& rangers = Get<Rangers>().Templates();
    for (const auto& [pos, ranger] : record->m_lineup) {
        if (!rangers.GetRangerTmpl(ranger.m_tmplId)) continue;
        // This builder never starts a battle. It serves only to learn the hit points that a unit
        // of this template and level begins with.
        CombatBuilder probe = Get<Battles>().Muster(COMBAT_SOURCE::EXPEDITION, rules::TERRAIN_TYPE::GRASS);
        probe.AddTemplate(rules::TEAM_TYPE::DEFENCE, pos, ranger.m_tmplId, ranger.m_level);
        m_foes[pos] = {ranger.m_tmplId, ranger.m_level,
                       static_cast<int32_t>(probe.m_start.m_tUnitRecords.back().m_nInitHp)};
    }
}

// Gives 0 for a ranger no longer owned, whose record can still be in m_rangers.
int32_t Expedition::FullHp(int64_t rangerId) const {
    if (!Get<Rangers>().Owned().contains(rangerId)) return 0;
    return Get<Rangers>().Describe(rangerId).m_finalAttr[rules::FightAttr::MaxHP];
}

void Expedition::PushInfo() {
    Push(message::MsgAckExpeditionInfo{.info = {PlayerId(), m_step, m_today, m_total}});
}

void Expedition::PushRangers() {
    message::MsgAckExpeditionRanger push;
    for (const auto& [id, carried] : m_rangers)
        push.rangers.push_back({id, carried.m_pos, carried.m_hp, carried.m_hasLineup});
    Push(push);
}

void Expedition::PushEnemy() {
    message::MsgAckExpeditionEnemy push{.expeditionId = m_foeId};
    push.enemy = {.m_sName = m_foeName, .m_nLevel = m_foeLevel, .m_nHeadId = m_foeHead};
    for (const auto& [pos, foe] : m_foes) push.enemy.m_tMonsterMap[pos] = {foe.m_tmplId, pos, foe.m_hp};
    Push(push);
}

}  // namespace server
