/*
 * Reads the buff, effect and condition rows and links them by id while reading. The file's order
 * matters: an effect attaches to a buff that has already been read, and a condition to an effect
 * that has already been read. Each effect is one shared object, reachable both from the flat
 * effect map and from its buff.
 */
#include "rules/buff/buff_templates.h"

#include "base/log.h"
#include "base/lookup.h"
#include "base/xml.h"

namespace rules {
namespace {

void ReadBuff(BuffTemplates& templates, const base::XmlNode& row) {
    // A repeated id replaces the whole template, including effects attached so far. Enum columns
    // are converted without a range check, so an unlisted number is kept as it stands.
    templates.m_tBuffTmplMap[row.Int("id")] = {
        .m_nId = row.Int("id"),
        .m_nTimeType = row.Int("timeopttype"),
        .m_nBaseTime = row.Number("basetime"),
        .m_nGrowthTime = row.Number("growthtime"),
        .m_nStackType = BUFFTMPL_STACKTYPE{row.Int("stacktype")},
        .m_nStackLimit = row.Int("stacklimit"),
        .m_nType = BUFFTMPL_TYPE{row.Int("type")},
        .m_tTrig = {.m_nTrig = BUFF_TRIG{row.Int("trig")},
                    .m_nRateBase = row.Number("trig_base"),
                    .m_nRateGrowth = row.Number("trig_growth"),
                    .m_nLastBase = row.Number("trig_lastbase"),
                    .m_nLastGrowth = row.Number("trig_lastgrowth"),
                    .m_nParam = row.Number("trig_param")},
    };
}

void ReadEffect(BuffTemplates& templates, const base::XmlNode& row) {
    // The object is made mutable so that later condition rows can extend it; the buff sees it as
    // const.
    const auto effect = std::make_shared<BuffEffectTmpl>(BuffEffectTmpl{
        .m_nId = row.Int("id"),
        .m_nBuffId = row.Int("btid"),
        .m_nType = BUFFDEFINES{row.Int("type")},
        .m_nBase = row.Number("base"),
        .m_nGrowth = row.Number("growth"),
        .m_nOper = EFFECTTMPL_OPER{row.Int("operate")},
        .m_nParam = row.FindNumber("param"),
        .m_nTrig = BUFF_TRIG{row.Int("trig")},
        .m_nRound = row.Int("round"),
    });
    templates.m_tBuffEffectTmplMap[effect->m_nId] = effect;
    // An effect with an unknown buff is logged, but it stays in the flat map, where
    // GetBuffEffectTmpl still finds it and conditions can still attach.
    if (auto* buff = base::Find(templates.m_tBuffTmplMap, effect->m_nBuffId))
        buff->m_tEffects[effect->m_nId] = effect;
    else
        base::Log("buff effect {} names the unknown buff {}", effect->m_nId, effect->m_nBuffId);
}

void ReadEffectParam(BuffTemplates& templates, const base::XmlNode& row) {
    const EffectTmplParam param{
        .m_nEffectTmplId = row.Int("effecttmplid"),
        .m_nType = EFFECT_PARAMTYPE{row.Int("type")},
        .m_nValue = row.Number("value"),
        .m_nParam = row.FindNumber("param"),
    };
    // The pointer is shared, so a condition added here also shows in the buff's own effect map. An
    // unknown effect gives null, and the condition is dropped with a log entry.
    if (const auto effect = base::ValueOr(templates.m_tBuffEffectTmplMap, param.m_nEffectTmplId))
        effect->m_tParams.push_back(param);
    else
        base::Log("an effect parameter names the unknown effect {}", param.m_nEffectTmplId);
}

}  // namespace

const BuffTmpl* BuffTemplates::GetBuffTmpl(int32_t tmplId) const {
    return base::Find(m_tBuffTmplMap, tmplId);
}

const BuffEffectTmpl* BuffTemplates::GetBuffEffectTmpl(int32_t tmplId) const {
    // The raw pointer stays valid while the map, or a buff template, still holds the effect.
    return base::ValueOr(m_tBuffEffectTmplMap, tmplId).get();
}

BuffTemplates LoadBuffTemplates(const std::filesystem::path& contentDir) {
    BuffTemplates templates;
    // Naming the data member directly keeps a returned temporary node alive for the whole loop;
    // going through a member function would not ensure that.
    for (const auto& row : base::LoadXml(contentDir / "config/buff.xml").m_children) {
        if (row.m_name == "buff") ReadBuff(templates, row);
        if (row.m_name == "effect") ReadEffect(templates, row);
        if (row.m_name == "effectparam") ReadEffectParam(templates, row);
    }
    return templates;
}

}  // namespace rules
