/*
 * Keeps learned skills as lists of template ids, from which Describe builds the client's records.
 * Learn checks the ranger and the book, draws a skill that the ranger lacks, puts it in a new or
 * an old slot and uses up the book. It edits the list in place, so the reply already shows the new
 * skill.
 */
#include "server/features/skills.h"

#include <algorithm>

#include "base/lookup.h"
#include "rules/item/item_enum.h"
#include "rules/kungfu/kungfu_templates.h"
#include "server/features/army_tables.h"
#include "server/features/item_tables.h"
#include "server/features/items.h"
#include "server/features/rangers.h"

namespace server {

constexpr size_t SLOTS = 4;
constexpr int64_t PERCENT = 100;

Skills::Skills(Player& player) : Feature(player) {
    On(&Skills::Learn);
}

void Skills::Create(Profile profile) {
    for (const StartingRanger& start : Table(LoadStartingArmies).at(profile))
        m_learned[Get<Rangers>().IdOfTemplate(start.m_tmplId)] = start.m_skills;
}

void Skills::PushLogin() {
    message::MsgAckRangerKungfus push;
    for (const auto& [id, owned] : Get<Rangers>().Owned()) push.mapRangerKf[id] = Describe(id);
    Push(push);
}

std::vector<int32_t> Skills::Learned(int64_t rangerId) const {
    return base::ValueOr(m_learned, rangerId);
}

rules::RangerKungfu Skills::Describe(int64_t rangerId) const {
    rules::RangerKungfu record;
    record.m_nRangerID = rangerId;
    for (const int32_t tmplId : Learned(rangerId)) {
        // The last digit is the position: ranger 7012 with m_nKungfu raised to 2 gives 70122. Ids
        // stay distinct only below ten skills.
        const int64_t id = rangerId * 10 + ++record.m_nKungfu;
        record.m_tKungfu[id] = {.m_nId = id, .m_nTmplId = tmplId, .m_nLvl = 1};
        record.m_slotIdList.push_back(id);
    }
    return record;
}

void Skills::PushRecord(int64_t rangerId) {
    Push(message::MsgAckRangerKungfus{.mapRangerKf = {{rangerId, Describe(rangerId)}}});
}

}  // namespace server

namespace server {

message::MsgAckLearnKf Skills::Learn(const message::MsgDoLearnKf& request) {
    // Called for its refusal alone: without it, an unknown ranger would get an entry in m_learned
    // below.
    Get<Rangers>().Describe(request.m_nRangerID);
    const auto book = Get<Items>().Describe(request.m_nBookID);
    Check(book->m_tTmpl->m_nPagTag == rules::PAGE_TAG::BOOK, NOT_A_BOOK);

    std::vector<int32_t>& slots = m_learned[request.m_nRangerID];
    std::vector<int32_t> teachable;
    std::ranges::copy_if(base::ValueOr(Table(LoadItemTables).m_books, book->m_nTmplID), std::back_inserter(teachable),
                         [&](int32_t skill) { return std::ranges::find(slots, skill) == slots.end(); });
    // Also keeps the next draw from a range of 0 to -1.
    Check(!teachable.empty(), BOOK_KNOWN);
    const int32_t skill = teachable[Random().Draw(0, static_cast<int64_t>(teachable.size()) - 1)];

    // Stays 0 when a new slot is filled, and otherwise names the skill forgotten.
    int32_t replaced = 0;
    // Looked up by the number of slots filled. With all four in use the chance is 0, which no draw
    // from 1 to 100 meets.
    const double chance = slots.size() < SLOTS ? base::ValueOr(Table(rules::LoadKungfuTemplates).m_tSlotTmpl,
                                                               static_cast<int32_t>(slots.size()))
                                               : 0;
    // The first skill needs no luck, because there is nothing yet to replace.
    if (slots.empty() || Random().Draw(1, PERCENT) <= chance) {
        slots.push_back(skill);
    } else {
        int32_t& forgotten = slots[Random().Draw(0, static_cast<int64_t>(slots.size()) - 1)];
        replaced = std::exchange(forgotten, skill);
    }
    Get<Items>().Take(request.m_nBookID, 1);
    return {.knight = Describe(request.m_nRangerID), .kfitemId = replaced};
}

}  // namespace server
