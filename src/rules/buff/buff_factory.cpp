/*
 * Creates buffs from templates and keeps a registry of them by owner. CreateBuff looks in the
 * registry first and stacks a hit; otherwise it builds a new buff, which joins the registry
 * through AddBuff. Level and stack changes go through ResumeBuff, which derives times, rate and
 * effect values from the template again.
 */
#include "rules/buff/buff_factory.h"

#include "base/lookup.h"

namespace rules {
namespace {

// Level 1 gives the plain base; base 10 and growth 2 give 14 at level 3.
double AtLevel(double base, double growth, int32_t level) {
    return base + growth * (level - 1.0);
}

double LevelValue(const BuffEffectTmpl& effect, int32_t level) {
    return AtLevel(effect.m_nBase, effect.m_nGrowth, level);
}

}  // namespace

BuffPtr BuffFactory::CreateBuff(int64_t ownerId, BUFF_OWNERTYPE ownerType, int32_t tmplId, int32_t source,
                                int32_t level) {
    // A registered buff keeps its id, owner type and source; the new source is dropped, and the
    // level matters just for stacking by level.
    if (auto registered = GetBuff(ownerId, tmplId)) {
        StackBuff(*registered, level);
        return registered;
    }
    const auto* tmpl = GetBuffTmpl(tmplId);
    if (!tmpl) return nullptr;
    auto buff = std::make_shared<Buff>(Buff{.m_nId = GetBuffId(),
                                            .m_nTmplId = tmplId,
                                            .m_tBuffTmpl = tmpl,
                                            .m_nLevel = level,
                                            .m_nOwnerId = ownerId,
                                            .m_nOwnerType = ownerType,
                                            .m_nSource = source});
    // No effects exist yet, so this sets the times and the rate; CreateBuffEffects fills in the
    // values next.
    ResumeBuff(*buff);
    CreateBuffEffects(*buff);
    return buff;
}

// Old effects are dropped and new ones get fresh ids. Values are for a single stack, so a stacked
// buff needs ResumeBuff afterwards.
void BuffFactory::CreateBuffEffects(Buff& buff) {
    buff.m_tEffectMap.clear();
    for (const auto& [id, tmpl] : buff.m_tBuffTmpl->m_tEffects)
        buff.m_tEffectMap.push_back(std::make_shared<BuffEffect>(
            BuffEffect{buff.m_nId, GetBuffEffectId(), tmpl.get(), LevelValue(*tmpl, buff.m_nLevel)}));
}

BuffPtr BuffFactory::GetBuff(int64_t ownerId, int32_t tmplId) const {
    if (const auto* buffs = base::Find(m_tBuffMap, ownerId))
        for (const auto& buff : *buffs)
            if (buff->m_nTmplId == tmplId) return buff;
    return nullptr;
}

void BuffFactory::AddBuff(const BuffPtr& buff) {
    // Keeps at most one buff per owner and template, so the first match in GetBuff is the sole
    // one.
    if (buff && !GetBuff(buff->m_nOwnerId, buff->m_nTmplId)) m_tBuffMap[buff->m_nOwnerId].push_back(buff);
}

template <class Predicate>
void BuffFactory::Unregister(int64_t ownerId, Predicate goes) {
    auto* buffs = base::Find(m_tBuffMap, ownerId);
    if (!buffs) return;
    // Effects are cleared before the erase, so anyone still holding the buff's pointer sees it
    // without effects.
    for (const auto& buff : *buffs)
        if (goes(buff)) RemoveBuffEffects(*buff);
    std::erase_if(*buffs, goes);
    if (buffs->empty()) m_tBuffMap.erase(ownerId);
}

void BuffFactory::RemoveBuff(Buff& buff) {
    if (!m_tBuffMap.contains(buff.m_nOwnerId)) return;
    RemoveBuffEffects(buff);
    // The id is copied into the predicate because erasing may destroy the buff that the reference
    // names.
    Unregister(buff.m_nOwnerId, [id = buff.m_nId](const BuffPtr& each) { return each->m_nId == id; });
}

void BuffFactory::RemoveBuffBySource(int64_t ownerId, int32_t source) {
    Unregister(ownerId, [source](const BuffPtr& each) { return each->m_nSource == source; });
}

void StackBuff(Buff& buff, int32_t level) {
    const auto& tmpl = *buff.m_tBuffTmpl;
    // An equal or lower level changes nothing, not even the time.
    if (tmpl.m_nStackType == BUFFTMPL_STACKTYPE::TYPE_LEVEL && level > buff.m_nLevel) {
        buff.m_nLevel = level;
        ResumeBuff(buff);
    } else if (tmpl.m_nStackType == BUFFTMPL_STACKTYPE::TYPE_VALUE && buff.m_nStack < tmpl.m_nStackLimit) {
        ++buff.m_nStack;
        ResumeBuff(buff);
    }
}

void ResumeBuff(Buff& buff) {
    const auto& tmpl = *buff.m_tBuffTmpl;
    buff.m_nDestroyTime = AtLevel(tmpl.m_nBaseTime, tmpl.m_nGrowthTime, buff.m_nLevel);
    buff.m_nLastTime = AtLevel(tmpl.m_tTrig.m_nLastBase, tmpl.m_tTrig.m_nLastGrowth, buff.m_nLevel);
    buff.m_nRate = AtLevel(tmpl.m_tTrig.m_nRateBase, tmpl.m_tTrig.m_nRateGrowth, buff.m_nLevel);
    // Values are computed from the template, not from the old value, so repeated calls do not
    // compound. Base 10, growth 2, level 3 and two stacks give 14 * 2 = 28.
    for (const auto& effect : buff.m_tEffectMap)
        effect->m_nValue = LevelValue(*effect->m_tEffectTmpl, buff.m_nLevel) * buff.m_nStack;
}

void RemoveBuffEffects(Buff& buff) {
    buff.m_tEffectMap.clear();
}

}  // namespace rules
