/*
 * Loads the expedition's points and constants from one XML file and works out what a point pays.
 * The silver comes from a formula shared by all points, the hero coins from the point's own row.
 */
#include "rules/expedition/expedition_templates.h"

#include "base/xml.h"

namespace rules {

std::optional<std::pair<double, int32_t>> ExpeditionTemplates::Currency(int32_t stageId, int32_t level) const {
    const auto point = m_tExpeditionTmplMap.find(stageId);
    if (point == m_tExpeditionTmplMap.end()) return std::nullopt;
    // A formula that gives no value means 0 silver, while the hero coins are still paid.
    const double silver =
        common::RunMathFunc(m_tExpeditionConst.m_sCoinfunc, {{"level", level}, {"stage", stageId}}).value_or(0);
    return std::pair{silver, point->second.m_nHerodrop};
}

ExpeditionTemplates LoadExpeditionTemplates(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "config/expedition.xml");
    ExpeditionTemplates tables;
    for (const base::XmlNode& row : root.Children("expedition")) {
        const ExpeditionTmpl point{row.Int("id"), row.Int("type"), row.Int("field"), row.Int("qua"),
                                   row.Int("herodrop")};
        tables.m_tExpeditionTmplMap.insert_or_assign(point.m_nId, point);
    }
    for (const base::XmlNode& row : root.Children("expeditionconst")) {
        // Each such row replaces the whole set, so the last one holds.
        tables.m_tExpeditionConst = {row.Int("freetimes"), common::Formula(row.Text("coinfunc")), row.Text("title"),
                                     row.Text("desc")};
    }
    return tables;
}

}  // namespace rules
