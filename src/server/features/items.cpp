/*
 * Keeps a player's items in one map from item id to stack, grade, wearer and slots, and tells the
 * client about changes. Add fills or makes stacks, Take empties them, and Spend is a series of
 * Takes. Describe builds the client's view anew from the owned record and the templates, so base
 * attributes are not stored in the record. The map must be changed before PushItems is called,
 * since that reads the map to tell an addition from a removal.
 */
#include "server/features/items.h"

#include "base/lookup.h"
#include "message/item.h"
#include "rules/item/equipment_rules.h"
#include "rules/item/treasure_rules.h"
#include "server/features/item_tables.h"
#include "server/features/rangers.h"

namespace server {
namespace {

// A template limit of zero or less means no limit of its own.
int32_t StackLimit(const rules::ItemTmpl& tmpl) {
    return tmpl.m_nMaxStack > 0 ? tmpl.m_nMaxStack : INT32_MAX;
}

void DescribeTreasure(rules::Treasure& treasure, const OwnedItem& owned, const rules::TreasureRules& treasures) {
    using State = rules::TreasureBuff::State;
    treasure.m_nLevel = owned.m_grade;
    treasure.m_nExp = owned.m_exp;
    treasure.m_nRangerID = owned.m_wearer;
    for (const auto& [number, slot] : owned.m_slots) {
        // A slot that opens at level 10 is Locked at level 9 and Open at 10. It shows its skill in
        // both states.
        const bool isOpen = owned.m_grade >= base::ValueOr(treasures.m_tSlotOpenMap, number);
        treasure.m_tBuffMap[number] = {number, slot.m_skill, isOpen ? State::Open : State::Locked, slot.m_recast};
    }
    treasures.CalcBaseAttr(treasure);
}

}  // namespace

void Items::Create(Profile profile) {
    for (const StartingItem& start : Table(LoadItemTables).m_kits.at(profile)) {
        OwnedItem& item = m_owned.at(Add(start.m_tmplId, start.m_amount));
        // Added to the grade that the template starts with: a kit grade of 2 on a piece that
        // begins with 1 star gives 3.
        item.m_grade += start.m_grade;
        // The rangers must have been created by now, or the item finds no wearer.
        if (Get<Rangers>().OwnsHero(start.m_wearer)) item.m_wearer = Get<Rangers>().IdOfHero(start.m_wearer);
    }
}

void Items::PushLogin() {
    std::vector<int64_t> ids;
    for (const auto& [id, item] : m_owned) ids.push_back(id);
    PushItems(ids);
}

const rules::ItemTmpl& Items::TemplateOf(int32_t tmplId) const {
    return Found(Table(rules::LoadItemTemplates).GetItemTmpl(tmplId), NO_SUCH_ITEM);
}

std::shared_ptr<rules::ItemBase> Items::Describe(int64_t id) const {
    const OwnedItem& owned = Found(base::Find(m_owned, id), NO_SUCH_ITEM);
    const rules::ItemTmpl& tmpl = TemplateOf(owned.m_tmplId);
    auto item = rules::MakeItem(tmpl.m_nType);
    item->m_nID = id;
    item->m_nTmplID = tmpl.m_nID;
    item->m_tTmpl = &tmpl;
    item->m_nStack = owned.m_stack;
    // The type that MakeItem chose decides how the grade is read. Items that are neither equipment
    // nor treasure keep just the common fields set above.
    if (auto* piece = dynamic_cast<rules::Equipment*>(item.get())) {
        piece->m_nStar = owned.m_grade;
        piece->m_nRangerID = owned.m_wearer;
        Table(rules::LoadEquipmentRules).CalcBaseAttr(*piece);
    } else if (auto* treasure = dynamic_cast<rules::Treasure*>(item.get())) {
        DescribeTreasure(*treasure, owned, Table(rules::LoadTreasureRules));
    }
    return item;
}

// Leaves out worn items just as Spend does, so a count of at least the amount means that Spend
// will find enough.
int64_t Items::Count(int32_t tmplId) const {
    int64_t count = 0;
    for (const auto& [id, item] : m_owned)
        if (item.m_tmplId == tmplId && item.m_wearer == 0) count += item.m_stack;
    return count;
}

void Items::Spend(int32_t tmplId, int64_t amount) {
    Check(amount >= 0, BAD_REQUEST);
    // Walks over a copy, because Take erases emptied stacks from the map. Spending 7 from stacks
    // of 5 and 4 takes 5 and then 2.
    for (const auto& [id, item] : std::map(m_owned)) {
        if (amount == 0 || item.m_tmplId != tmplId || item.m_wearer != 0) continue;
        const auto taken = static_cast<int32_t>(std::min<int64_t>(amount, item.m_stack));
        Take(id, taken);
        amount -= taken;
    }
    Check(amount == 0, NOT_ENOUGH_ITEMS);
}

int64_t Items::Add(int32_t tmplId, int32_t amount) {
    Check(amount > 0, BAD_REQUEST);
    const rules::ItemTmpl& tmpl = TemplateOf(tmplId);
    std::vector<int64_t> touched;
    // Each round fills one stack. With a limit of 10 and an open stack of 7, adding 15 puts in 3,
    // then 10, then 2. The stack found has room for at least one, so the loop ends.
    while (amount > 0) {
        int32_t& stack = m_owned.at(touched.emplace_back(StackWithRoom(tmpl))).m_stack;
        const int32_t added = std::min(amount, StackLimit(tmpl) - stack);
        stack += added;
        amount -= added;
    }
    PushItems(touched);
    return touched.back();
}

void Items::Take(int64_t id, int32_t amount) {
    OwnedItem& item = Found(base::Find(m_owned, id), NO_SUCH_ITEM);
    Check(amount > 0, BAD_REQUEST);
    Check(amount <= item.m_stack, NOT_ENOUGH_ITEMS);
    Check(item.m_wearer == 0, ITEM_IS_WORN);
    item.m_stack -= amount;
    // The reference to the item is dead after this; the push below then finds the id missing and
    // reports a removal.
    if (item.m_stack == 0) m_owned.erase(id);
    PushItems({id});
}

void Items::Change(int64_t id, const std::function<void(OwnedItem&)>& change) {
    OwnedItem& item = Found(base::Find(m_owned, id), NO_SUCH_ITEM);
    // Remembered because the change may move the item. From ranger 4 to ranger 9 both are
    // refreshed; the set keeps an unchanged wearer from being refreshed twice, and 0 stands for
    // nobody.
    const int64_t formerWearer = item.m_wearer;
    // The callback gets a reference into the map and must not remove this item, which is read
    // again below.
    change(item);
    for (const int64_t wearer : std::set{formerWearer, item.m_wearer})
        if (wearer != 0) Get<Rangers>().Refresh(wearer);
    PushItems({id});
}

int64_t Items::Remake(int64_t id, int32_t tmplId) {
    // A copy, since the old entry is erased below. Stack, grade, experience, wearer and slots
    // carry over; the client sees the old id removed and the new one added.
    OwnedItem item = Found(base::Find(m_owned, id), NO_SUCH_ITEM);
    item.m_tmplId = TemplateOf(tmplId).m_nID;
    const int64_t made = NewId();
    m_owned.erase(id);
    m_owned[made] = std::move(item);
    if (const int64_t wearer = m_owned.at(made).m_wearer) Get<Rangers>().Refresh(wearer);
    PushItems({id, made});
    return made;
}

int32_t Items::RollTreasureSkill() const {
    const auto& skills = Table(rules::LoadTreasureRules).m_tBuffTmplMap;
    // Draw includes both ends, hence the size less one. The result is 0 when the table has no
    // skills.
    return skills.empty() ? 0 : std::next(skills.begin(), Random().Draw(0, std::ssize(skills) - 1))->first;
}

int64_t Items::StackWithRoom(const rules::ItemTmpl& tmpl) {
    for (const auto& [id, item] : m_owned)
        if (item.m_tmplId == tmpl.m_nID && item.m_stack < StackLimit(tmpl)) return id;
    // The new stack holds 0 until Add fills it, and Add also pushes it.
    const int64_t id = NewId();
    m_owned[id] = MakeEmpty(tmpl);
    return id;
}

OwnedItem Items::MakeEmpty(const rules::ItemTmpl& tmpl) const {
    OwnedItem item{.m_tmplId = tmpl.m_nID};
    if (const auto* equipment = tmpl.As<rules::EquipmentTmpl>()) item.m_grade = equipment->m_nStarInit;
    if (const auto* treasure = tmpl.As<rules::TreasureTmpl>()) {
        item.m_grade = treasure->m_nInitLevel;
        // Every slot gets its skill now, even one that the starting level leaves locked;
        // DescribeTreasure works out which are open.
        for (const auto& [slot, level] : Table(rules::LoadTreasureRules).m_tSlotOpenMap)
            item.m_slots[slot] = {RollTreasureSkill()};
    }
    return item;
}

void Items::PushItems(const std::vector<int64_t>& ids) {
    message::MsgItemPush push;
    for (const int64_t id : ids) {
        // An id still in the map is sent in full, whether the item is new or merely changed.
        if (m_owned.contains(id)) {
            push.m_tAddList[id] = Describe(id);
        } else {
            push.m_tRemoveList.push_back(id);
        }
    }
    Push(push);
}

}  // namespace server
