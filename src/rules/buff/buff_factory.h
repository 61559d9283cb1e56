// Makes buffs from their templates, and keeps the registry through which an owner's repeated buff stacks.
#pragma once

#include "rules/buff/buff.h"

namespace rules {

// Buffs point into their factory, which must outlive them.
class BuffFactory : public BuffTemplates {
public:
    explicit BuffFactory(BuffTemplates templates) : BuffTemplates(std::move(templates)) {}

    // The owner's registered buff of that template, stacked; else a new, unregistered one; null without a template.
    BuffPtr CreateBuff(int64_t ownerId, BUFF_OWNERTYPE ownerType, int32_t tmplId, int32_t source, int32_t level);
    void CreateBuffEffects(Buff& buff);

    // A battle registers nothing, so its buffs never stack.
    BuffPtr GetBuff(int64_t ownerId, int32_t tmplId) const;
    void AddBuff(const BuffPtr& buff);
    void RemoveBuff(Buff& buff);
    void RemoveBuffBySource(int64_t ownerId, int32_t source);

    int64_t GetBuffId() { return ++m_nBuffIdSeed; }
    int64_t GetBuffEffectId() { return ++m_nBuffEffectIdSeed; }

    std::map<int64_t, std::vector<BuffPtr>> m_tBuffMap;  // By owner; no list is empty.

private:
    template <class Predicate>
    void Unregister(int64_t ownerId, Predicate goes);

    int64_t m_nBuffIdSeed = 0;
    int64_t m_nBuffEffectIdSeed = 0;
};

void StackBuff(Buff& buff, int32_t level);
// Derives every scaled value anew from the level and the stack count.
void ResumeBuff(Buff& buff);
void RemoveBuffEffects(Buff& buff);

}  // namespace rules
