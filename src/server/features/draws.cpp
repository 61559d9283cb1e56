/*
 * Runs the recruit draws: finds the pack's pools, settles the price, picks drops by weight and
 * grants them one at a time. A single draw is free while the day's allowance lasts and its pause
 * is over, and is otherwise paid for. The free draws used and the time of the next one are kept in
 * PlayerParams under the keys of a FreeRule, so this class has no state of its own.
 */
#include "server/features/draws.h"

#include <algorithm>
#include <numeric>

#include "base/lookup.h"
#include "rules/drawranger/draw_packs.h"
#include "rules/player/player_params.h"
#include "server/features/player_params.h"
#include "server/features/rangers.h"
#include "server/features/rewards.h"
#include "server/features/skills.h"
#include "server/features/wallet.h"

namespace server {
namespace {

using rules::DROP_TYPE;

// The draw types as the request sends them. Draw checks them as a range from CHEAP to TEN, so they
// must stay consecutive.
constexpr int32_t CHEAP = 1;
constexpr int32_t GOLD = 2;
constexpr int32_t TEN = 3;
constexpr int TEN_DRAWS = 10;

// How long after a free draw the next one is.
constexpr int64_t CHEAP_PAUSE = 5 * 60;
constexpr int64_t GOLD_PAUSE = 24 * 3600;

// When a single draw costs nothing. Both limits must allow it: fewer free draws today than the VIP
// level grants, and the stored time reached.
struct FreeRule {
    rules::VipFuncType m_perDay;
    int32_t m_usedKey;
    // Holds the moment from which the next free draw is allowed, not that of the last one.
    int32_t m_timeKey;
    int64_t m_pause;
};

constexpr FreeRule CHEAP_FREE{rules::VipFuncType::DRAWRANGERRUNEFREETIME, rules::DRAWRANGER_PARAM_RUNEFREEUSED,
                              rules::DRAWRANGER_PARAM_RUNEFREETIME, CHEAP_PAUSE};
constexpr FreeRule GOLD_FREE{rules::VipFuncType::DRAWRANGERGOLDFREETIME, rules::DRAWRANGER_PARAM_GOLDFREEUSED,
                             rules::DRAWRANGER_PARAM_GOLDFREETIME, GOLD_PAUSE};

bool IsRanger(const rules::Drop& drop) {
    return drop.m_nType == DROP_TYPE::RANGER;
}

}  // namespace

Draws::Draws(Player& player) : Feature(player) {
    On(&Draws::Draw);
}

void Draws::Create(Profile profile) {
    // A newcomer's first gold draw is a day away; the cheap one is free at once.
    if (profile == Profile::New) Get<PlayerParams>().SetLong(GOLD_FREE.m_timeKey, Now() + GOLD_PAUSE);
}

void Draws::CatchUp() {
    for (const FreeRule& rule : {CHEAP_FREE, GOLD_FREE}) {
        Get<PlayerParams>().TrackCount(rule.m_usedKey);
        Get<PlayerParams>().TrackLong(rule.m_timeKey);
    }
}

message::MsgAckDrawRanger Draws::Draw(const message::MsgDoDrawRanger& request) {
    const DrawPackPools& pools = Found(base::Find(Table(LoadDrawTables), request.m_nPackID), NO_SUCH_PACK);
    Check(request.m_nDrawType >= CHEAP && request.m_nDrawType <= TEN, NO_SUCH_DRAW);
    // Paying comes before the picking, so a refused payment ends the request with nothing drawn or
    // granted.
    Pay(request.m_nPackID, request.m_nDrawType);

    rules::Drops drops;
    if (request.m_nDrawType == CHEAP) drops.push_back(Pick(pools.m_cheap));
    if (request.m_nDrawType == GOLD) drops.push_back(Pick(pools.m_gold));
    if (request.m_nDrawType == TEN) {
        for (int i = 0; i < TEN_DRAWS; ++i) drops.push_back(Pick(pools.m_gold));
        // Ten draws bring a ranger at least.
        DrawPool rangers;
        std::ranges::copy_if(pools.m_gold, std::back_inserter(rangers),
                             [](const WeightedDrop& drop) { return IsRanger(drop.m_drop); });
        // Only the last drop is replaced, which keeps the number at ten. A pool without rangers
        // cannot keep the promise, and the draws then stand as they are.
        if (!rangers.empty() && std::ranges::none_of(drops, IsRanger)) drops.back() = Pick(rangers);
    }
    message::MsgAckDrawRanger reply;
    // Each drop is granted by itself because the reply needs one result per draw, in order.
    for (const rules::Drop& drop : drops) reply.resultmap.push_back(Grant(drop));
    return reply;
}

void Draws::Pay(int32_t packId, int32_t drawType) {
    const rules::DrawPackTmpl* pack = base::Find(Table(rules::LoadDrawPacks).m_tPackTmplMap, packId);
    const int32_t price = pack ? pack->PriceOf(drawType) : 0;
    // Ten draws are never free and leave the free counters alone.
    if (drawType != TEN) {
        const FreeRule& rule = drawType == CHEAP ? CHEAP_FREE : GOLD_FREE;
        PlayerParams& params = Get<PlayerParams>();
        if (params.CountToday(rule.m_usedKey) < Get<Wallet>().VipGrants(rule.m_perDay) &&
            params.Long(rule.m_timeKey) <= Now()) {
            // Only free draws are counted and start the pause; a paid one affects neither.
            params.AddToday(rule.m_usedKey);
            params.SetLong(rule.m_timeKey, Now() + rule.m_pause);
            return;
        }
    }
    if (price > 0) Get<Wallet>().Spend(drawType == CHEAP ? CURRENCY_TYPE::COIN : CURRENCY_TYPE::GOLD, price);
}

// Each drop owns as many rolls as its weight. With weights 5, 3 and 2 the roll is 1 to 10; a 7
// leaves 2 after the first drop and -1 after the second, so the second is picked. The pool must
// not be empty.
rules::Drop Draws::Pick(const DrawPool& pool) {
    // The 64-bit start value makes the whole sum 64-bit, so large weights don't overflow an int.
    const int64_t total = std::accumulate(pool.begin(), pool.end(), int64_t{0},
                                          [](int64_t sum, const WeightedDrop& drop) { return sum + drop.m_weight; });
    int64_t roll = Random().Draw(1, total);
    for (const WeightedDrop& drop : pool) {
        roll -= drop.m_weight;
        if (roll <= 0) return drop.m_drop;
    }
    // Not reached while all weights are positive, since the roll is at most their total.
    return pool.back().m_drop;
}

message::DrawResult Draws::Grant(const rules::Drop& drop) {
    const rules::Drop paid = Get<Rewards>().Grant(drop);
    // A ranger may be paid out as an item instead. The last field then names the ranger that was
    // drawn; in other results it is 0.
    if (IsRanger(drop) && paid.m_nType == DROP_TYPE::ITEM)
        return {static_cast<int32_t>(paid.m_nType), paid.m_nID, paid.m_nAmount, drop.m_nID};
    // Has to follow the grant, as the new ranger's id is looked up by template among those the
    // player has.
    if (IsRanger(paid)) Get<Skills>().PushRecord(Get<Rangers>().IdOfTemplate(paid.m_nID));
    return {static_cast<int32_t>(paid.m_nType), paid.m_nID, paid.m_nAmount, 0};
}

}  // namespace server
