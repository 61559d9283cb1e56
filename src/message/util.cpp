/*
 * Lists the fields of the two shared records once for reading and writing, so the order of these
 * calls is the order on the wire.
 */
#include "message/util.h"

namespace message {

void Fields(Wire& wire, rules::FightAttrs& attrs) {
    wire(attrs.m_tValues);
}

void Fields(Wire& wire, rules::Ranger& ranger) {
    wire(ranger.m_nID, ranger.m_nPlayerID, ranger.m_nSex, ranger.m_nExp, ranger.m_nProfession, ranger.m_nLevel,
         ranger.m_nQuality, ranger.m_nTmplID, ranger.m_sName, ranger.m_nHP, ranger.m_nPower, ranger.m_nAdaptability);
    wire(ranger.m_baseAttr, ranger.m_finalAttr);
    // An Unknown key travels without its value.
    SparseMap(wire, ranger.m_tGrow, [](rules::FightAttr attr) { return attr != rules::FightAttr::Unknown; });
    wire(ranger.m_tActiveRel);
}

}  // namespace message
