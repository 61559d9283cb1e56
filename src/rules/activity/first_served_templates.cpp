/*
 * Builds the first-come task tables in one pass over the root's children, sorting rows by element
 * name into the header texts, the final reward and the parts with their conditions.
 */
#include "rules/activity/first_served_templates.h"

#include "base/xml.h"

namespace rules {

FirstServed LoadFirstServed(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "config/firstserved.xml");
    FirstServed tmpl;
    for (const base::XmlNode& row : root.m_children) {
        if (row.m_name == "firstservedtmpl") {
            tmpl.id = row.Int("id");
            tmpl.canreceive = row.Text("canreceive");
            tmpl.noteligiblefor = row.Text("noteligiblefor");
        } else if (row.m_name == "reward") {
            // A repeated itemid replaces the earlier count; the two are not added up.
            tmpl.rewardmap[row.Int("itemid")] = row.Int("value");
        } else if (row.m_name == "firstserved") {
            // The cast drops any fraction of a second: 90.5 becomes 90.
            FirstServedPart part{row.Int("id"),        static_cast<int64_t>(row.Number("interval")),
                                 row.Int("fullgold"),  row.Int("partgold"),
                                 row.Text("taskdesc"), {}};
            for (const base::XmlNode& condition : row.Children("condition"))
                part.conlist[condition.Int("id")] = {condition.Int("id"), condition.Text("desc")};
            // The part is moved from when the assignment runs, after its id has been read.
            tmpl.partmap[part.id] = std::move(part);
        }
    }
    return tmpl;
}

}  // namespace rules
