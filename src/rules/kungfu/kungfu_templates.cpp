/*
 * Loads skill templates and slot chances in one pass over the XML, and makes skill instances from
 * them. ReadRow must see the top-level rows in file order, because a requirement or buff is
 * attached to a template already in the map. CreateKungfuFromTmpl copies the release data and
 * buffs into the instance but keeps a pointer to the template, so the loaded object must outlive
 * it.
 */
#include "rules/kungfu/kungfu_templates.h"

#include "base/lookup.h"
#include "base/xml.h"

namespace rules {
namespace {

using base::XmlNode;

KungfuApply ReadApply(const XmlNode& row) {
    return {.m_nType = APPLY_TYPE{row.Int("apply_type")},
            .m_nRequire = APPLY_REQUIRE{row.Int("apply_require")},
            .m_nReqval = row.Number("apply_reqval"),
            .m_nRange = APPLY_RANGE{row.Int("apply_range")},
            .m_nBase = row.Number("apply_base"),
            .m_nGrowth = row.Number("apply_growth"),
            .m_nHits = row.Int("apply_hits"),
            .m_bShallow = row.Number("apply_shallow") == 1,
            .m_sHarmFunc = common::Formula(row.Text("apply_harm"))};
}

// The requirement and buff lists start empty and are filled by later rows, so a repeated template
// row discards what the earlier one had gathered.
KungfuTmpl ReadTemplate(const XmlNode& row) {
    KungfuTmpl tmpl;
    tmpl.m_id = row.Int("id");
    tmpl.m_type = KUNGFU_TYPE{row.Int("type")};
    tmpl.m_quality = row.Int("quality");
    tmpl.m_nPrio = row.Number("prio");
    tmpl.m_maxlvl = row.Int("maxlvl");
    tmpl.m_anima_pos = row.Int("anima_pos");
    tmpl.m_Apply = ReadApply(row);
    tmpl.m_sName = row.Text("sname");
    tmpl.m_sDesc = row.Text("sdesc");
    tmpl.m_nIconID = row.Int("niconid");
    tmpl.m_nEffectID = row.Int("effectid");
    tmpl.m_nDisplayType = row.Int("display_type", 1);
    return tmpl;
}

// A "require" or "buff" row counts only after the row of its template.
void ReadRow(KungfuTemplates& all, const XmlNode& row) {
    const int32_t id = row.Int("id");
    KungfuTmpl* owner = base::Find(all.m_kfTmplMap, id);
    if (row.m_name == "slot") {
        all.m_tSlotTmpl[id] = row.Number("succrate");
    } else if (row.m_name == "kungfu") {
        for (const XmlNode& group : row.Children("group"))
            for (const XmlNode& tmpl : group.Children("tmpl")) all.m_kfTmplMap[tmpl.Int("id")] = ReadTemplate(tmpl);
    } else if (row.m_name == "require" && owner) {
        owner->m_tRequires.push_back(
            {TRIG_TYPE{row.Int("requiretype")}, row.Number("requirevalue"), row.Text("priofunc")});
    } else if (row.m_name == "buff" && owner) {
        // The row's one id names the owning skill and is also stored as the buff's template id.
        owner->m_tBuffTmpl.push_back({id, row.Number("base"), row.Number("growth"), KUNGFU_BUFF_SIDE{row.Int("side")}});
    }
}

}  // namespace

const KungfuTmpl* KungfuTemplates::GetKungfuTmpl(int32_t tmplId) const {
    return base::Find(m_kfTmplMap, tmplId);
}

std::optional<Kungfu> KungfuTemplates::CreateKungfuFromTmpl(int32_t tmplId, int32_t level) const {
    const KungfuTmpl* tmpl = GetKungfuTmpl(tmplId);
    if (!tmpl) return std::nullopt;

    Kungfu kungfu{0, tmplId, level, tmpl, tmpl->m_Apply, {}};
    // Level 1 has the bare base: a base of 200 and a growth of 50 give 300 per mille at level 3.
    // The level is not held to m_maxlvl, and 1.0 makes the subtraction a double one, which cannot
    // overflow.
    for (const KungfuBuffTmpl& buff : tmpl->m_tBuffTmpl)
        kungfu.m_tBuffs.push_back({buff.m_nBase + buff.m_nGrowth * (level - 1.0), buff});
    return kungfu;
}

KungfuTemplates LoadKungfuTemplates(const std::filesystem::path& contentDir) {
    KungfuTemplates all;
    const XmlNode root = base::LoadXml(contentDir / "config/kungfu.xml");
    for (const XmlNode& row : root.m_children) ReadRow(all, row);
    return all;
}

}  // namespace rules
