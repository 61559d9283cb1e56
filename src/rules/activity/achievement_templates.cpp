/*
 * Reads the achievement rows of one XML file into templates keyed by id.
 */
#include "rules/activity/achievement_templates.h"

#include "base/xml.h"

namespace rules {

AchieveTmpls LoadAchieveTmpls(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "config/achievement.xml");
    AchieveTmpls templates;
    for (const base::XmlNode& row : root.Children("nodetmpl")) {
        AchieveNodeTmpl tmpl{row.Int("id"), row.Text("name"),       row.Text("rewarddesc"), row.Text("condesc"),
                             std::nullopt,  row.Int("totalfinish"), row.Int("visible"),     row.Int("canfresh")};
        // The icon stays nullopt when the row has none, which keeps a missing icon apart from an
        // empty one.
        if (const std::string* icon = row.Find("icon")) tmpl.m_sIcon = *icon;
        // A later row with the same id replaces the earlier one.
        templates[tmpl.m_nId] = std::move(tmpl);
    }
    return templates;
}

}  // namespace rules
