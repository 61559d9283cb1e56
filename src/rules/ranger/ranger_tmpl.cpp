#include "rules/ranger/ranger_tmpl.h"

namespace rules {

double CalcPredictAttr(const RangerTmpl& tmpl, int32_t level, FightAttr attr) {
    double value = 0;
    if (const auto base = tmpl.m_tmplAttr.find(attr); base != tmpl.m_tmplAttr.end()) value += base->second;
    if (const auto growth = tmpl.m_tmplGrow.find(attr); growth != tmpl.m_tmplGrow.end())
        value += level * growth->second.m_nMinValue;
    return value;
}

}  // namespace rules
