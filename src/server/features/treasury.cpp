/*
 * Raises treasures by consuming others, and rerolls the skill of a treasure's slot in two steps.
 * Feed turns the fed pieces into experience for the target. Recast pays for a new skill and parks
 * it beside the present one; Keep then moves it into place. Both go through SlotOf, which refuses
 * unknown treasures and slots. The free recasts are a player parameter that CatchUp refills when
 * the day changes.
 */
#include "server/features/treasury.h"

#include "base/lookup.h"
#include "base/number.h"
#include "rules/item/treasure_rules.h"
#include "rules/player/player_params.h"
#include "server/features/items.h"
#include "server/features/player_params.h"
#include "server/features/wallet.h"

namespace server {
namespace {

constexpr size_t MOST_FOOD = 5;

// Refuses an item that is no treasure, with the caller's own result if given. The reference points
// into the item, which the caller must keep alive.
const rules::Treasure& TreasureOf(const rules::ItemBase& item, Result otherwise = NO_SUCH_ITEM) {
    return Found(item.As<rules::Treasure>(), otherwise);
}

// Experience beyond a level's need goes on into the next one; at the top it is gone.
void AddExp(OwnedItem& owned, int64_t exp, const rules::TreasureRules& rules, int32_t quality) {
    const auto* table = base::Find(rules.m_tLevelupMap, quality);
    int64_t held = owned.m_exp + exp;
    // At grade 3 with 40 held, gaining 200 where grade 4 needs 100 and grade 5 needs 150 ends at
    // grade 4 with 140. A missing table or row stops the climb but keeps the experience.
    while (owned.m_grade < rules.m_TreasureConst.m_nMaxLevel) {
        const int32_t* needed = table ? base::Find(*table, owned.m_grade + 1) : nullptr;
        if (!needed || held < *needed) break;
        held -= *needed;
        ++owned.m_grade;
    }
    const bool isAtTop = owned.m_grade >= rules.m_TreasureConst.m_nMaxLevel;
    owned.m_exp = isAtTop ? 0 : static_cast<int32_t>(std::min<int64_t>(held, INT32_MAX));
}

}  // namespace

Treasury::Treasury(Player& player) : Feature(player) {
    On(&Treasury::Feed);
    On(&Treasury::Recast);
    On(&Treasury::Keep);
}

void Treasury::CatchUp() {
    PlayerParams& params = Get<PlayerParams>();
    // Refills once per new day; unused recasts are replaced, not added to.
    if (m_day >= params.Today()) return;
    m_day = params.Today();
    params.SetLong(rules::TREASURE_FREE_RECASTS, Table(rules::LoadTreasureRules).m_TreasureConst.m_nFreetime);
    params.SetLong(rules::TREASURE_RECAST_TIME, 0);
}

void Treasury::Feed(const message::MsgDoTreasureRefine& request) {
    Items& items = Get<Items>();
    const rules::TreasureRules& rules = Table(rules::LoadTreasureRules);
    const auto item = items.Describe(request.m_nTreasureID);
    const rules::Treasure& target = TreasureOf(*item);
    Check(target.m_nLevel < rules.m_TreasureConst.m_nMaxLevel, TREASURE_AT_TOP);
    Check(!request.m_tFed.empty() && request.m_tFed.size() <= MOST_FOOD, NOT_FOOD);

    std::set<int64_t> fed;
    double exp = 0;
    for (const int64_t id : request.m_tFed) {
        // The insert fails for an id given twice, so no piece counts double, and the target cannot
        // be fed to itself.
        Check(id != target.m_nID && fed.insert(id).second, NOT_FOOD);
        const auto food = items.Describe(id);
        // The worth is read before the piece is taken. It is summed as a double and converted once
        // at the end, not piece by piece.
        exp += rules.GetRefineExpCost(&TreasureOf(*food, NOT_FOOD));
        items.Take(id, 1);  // which refuses a worn one
    }
    const int32_t count = static_cast<int32_t>(fed.size());
    Get<Wallet>().Spend(CURRENCY_TYPE::COIN, base::ToInt64(rules.GetRefineCost(&target, count)));
    const int32_t quality = target.Tmpl().m_nQuality;
    items.Change(target.m_nID, [&](OwnedItem& owned) { AddExp(owned, base::ToInt64(exp), rules, quality); });
}

void Treasury::Recast(const message::MsgDoTreasureRebuild& request) {
    Items& items = Get<Items>();
    Check(SlotOf(request.m_nTreasureID, request.m_nSlot).m_nOpen == rules::TreasureBuff::State::Open, SLOT_LOCKED);
    // SlotOf has already refused anything but a treasure, so the cast needs no check here. The
    // described item lives until the end of this statement.
    PayForRecast(*items.Describe(request.m_nTreasureID)->As<rules::Treasure>());
    const int32_t skill = items.RollTreasureSkill();
    // The slot's present skill stays in use until Keep; another recast before that replaces the
    // waiting one.
    items.Change(request.m_nTreasureID, [&](OwnedItem& owned) { owned.m_slots.at(request.m_nSlot).m_recast = skill; });
}

void Treasury::Keep(const message::MsgDoTreasureRebuildConfirm& request) {
    Check(SlotOf(request.m_nTreasureID, request.m_nSlot).m_nTemp != 0, NOTHING_TO_KEEP);
    Get<Items>().Change(request.m_nTreasureID, [&](OwnedItem& owned) {
        TreasureSlot& slot = owned.m_slots.at(request.m_nSlot);
        // Clearing the waiting skill as it moves means that a second Keep finds nothing.
        slot.m_skill = std::exchange(slot.m_recast, 0);
    });
}

// Returned by value, since the described item ends with this function.
rules::TreasureBuff Treasury::SlotOf(int64_t treasureId, int32_t slot) const {
    const auto item = Get<Items>().Describe(treasureId);
    return Found(base::Find(TreasureOf(*item).m_tBuffMap, slot), NO_SUCH_SLOT);
}

void Treasury::PayForRecast(const rules::Treasure& treasure) {
    PlayerParams& params = Get<PlayerParams>();
    const int64_t free = params.Long(rules::TREASURE_FREE_RECASTS);
    // Gold is spent only when no free recast is left: with 2 left, two recasts are free and the
    // third costs gold.
    if (free <= 0) {
        Get<Wallet>().Spend(CURRENCY_TYPE::GOLD,
                            base::ToInt64(Table(rules::LoadTreasureRules).GetRebuildCost(&treasure)));
        return;
    }
    params.SetLong(rules::TREASURE_FREE_RECASTS, free - 1);
    params.SetLong(rules::TREASURE_RECAST_TIME, params.Tomorrow());
}

}  // namespace server
