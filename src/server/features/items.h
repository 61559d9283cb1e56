// The player's inventory: stacks, equipment and treasures.
#pragma once

#include "rules/item/item.h"
#include "rules/item/item_templates.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result NO_SUCH_ITEM{0x1601};
inline constexpr Result NOT_ENOUGH_ITEMS{0x1602};
inline constexpr Result ITEM_IS_WORN{0x1603};

struct TreasureSlot {
    int32_t m_skill = 0;
    int32_t m_recast = 0;

    void Saved(Archive& save) { save("skill", m_skill)("recast", m_recast); }
};

struct OwnedItem {
    int32_t m_tmplId = 0;
    int32_t m_stack = 0;
    int32_t m_grade = 0;  // the stars of equipment, the level of a treasure
    int32_t m_exp = 0;
    int64_t m_wearer = 0;
    std::map<int32_t, TreasureSlot> m_slots;

    void Saved(Archive& save) {
        save("template", m_tmplId)("stack", m_stack)("grade", m_grade)("exp", m_exp);
        save("wearer", m_wearer)("slots", m_slots);
    }
};

// Whatever changes an item pushes it. An unknown id or template is refused.
class Items : public Feature {
public:
    using Feature::Feature;
    void Saved(Archive& save) override { save("owned", m_owned)("made", m_made); }
    void Create(Profile profile) override;
    void PushLogin() override;

    const std::map<int64_t, OwnedItem>& Owned() const { return m_owned; }
    const rules::ItemTmpl& TemplateOf(int32_t tmplId) const;
    // As the client holds it, with its template and its base attribute.
    std::shared_ptr<rules::ItemBase> Describe(int64_t id) const;

    // Neither counts nor spends what is worn.
    int64_t Count(int32_t tmplId) const;
    void Spend(int32_t tmplId, int64_t amount);
    // Fills the open stacks first. Gives the id of the last item that it touched.
    int64_t Add(int32_t tmplId, int32_t amount = 1);
    // Spends from one stack.
    void Take(int64_t id, int32_t amount);
    // Pushes the rangers who wear it, before or after, and then the item.
    void Change(int64_t id, const std::function<void(OwnedItem&)>& change);
    // The same item, worn by the same ranger, as another template and under a new id. Gives the new id.
    int64_t Remake(int64_t id, int32_t tmplId);

    int32_t RollTreasureSkill() const;

private:
    static constexpr int64_t IDS_PER_PLAYER = 100'000'000;

    int64_t NewId() { return PlayerId() * IDS_PER_PLAYER + ++m_made; }
    int64_t StackWithRoom(const rules::ItemTmpl& tmpl);
    OwnedItem MakeEmpty(const rules::ItemTmpl& tmpl) const;
    void PushItems(const std::vector<int64_t>& ids);

    std::map<int64_t, OwnedItem> m_owned;
    int64_t m_made = 0;
};

}  // namespace server
