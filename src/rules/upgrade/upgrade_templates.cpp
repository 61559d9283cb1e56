#include "rules/upgrade/upgrade_templates.h"

#include "base/lookup.h"
#include "base/xml.h"

namespace rules {
namespace {

std::vector<AwakeTmpl> ReadAwakeGroup(const base::XmlNode& group) {
    std::vector<AwakeTmpl> needs;
    for (const base::XmlNode& row : group.m_children) needs.push_back({row.Int("tmplid"), row.Int("num")});
    return needs;
}

ComposeRangerTmpl ReadSoulShard(const base::XmlNode& row) {
    return {row.Int("tmplid"), row.Int("soulid"), row.Int("soulamount"), row.Text("success"), row.Text("soultype")};
}

}  // namespace

int32_t UpgradeTemplates::GetSuccessRate(int32_t group, int32_t itemTmplId) const {
    for (const AwakeTmpl& need : base::ValueOr(m_tControlTem, group))
        if (need.tmplid == itemTmplId) return need.succrate;
    return 0;
}

UpgradeTemplates LoadUpgradeTemplates(const std::filesystem::path& contentDir) {
    UpgradeTemplates templates;
    const base::XmlNode control = base::LoadXml(contentDir / "config/rangercontrol.xml");
    for (const base::XmlNode& group : control.Children("awake"))
        templates.m_tControlTem[group.Int("group")] = ReadAwakeGroup(group);

    const base::XmlNode rangers = base::LoadXml(contentDir / "config/ranger.xml");
    for (const base::XmlNode& section : rangers.Children("ranger")) {
        for (const base::XmlNode& row : section.Children("soulshard"))
            templates.m_tComposeTmplMapKey[row.Int("tmplid")] = ReadSoulShard(row);
        for (const base::XmlNode& row : section.Children("rangerconst"))
            templates.m_nJingpoItemId = row.Int("generalsoulid");
    }
    return templates;
}

}  // namespace rules
