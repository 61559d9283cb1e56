/*
 * Turns rows of an already parsed document into activity tabs and the free-energy texts, leaving
 * the loading to the caller.
 */
#include "rules/activity/activity_templates.h"

#include "base/xml.h"

namespace rules {

std::vector<ActivityTmpl> ReadActivityTmpls(const base::XmlNode& root) {
    std::vector<ActivityTmpl> templates;
    for (const base::XmlNode& row : root.Children("activityreqtmpl")) {
        ActivityTmpl& tmpl = templates.emplace_back();
        tmpl.m_nType = row.Int("acttype");
        tmpl.m_nReqLevel = row.Int("reqlevel");
        tmpl.m_bOpen = row.Text("open") == "1";
        tmpl.m_sName = row.Text("name");
        tmpl.m_sIcon = row.Text("icon");
        tmpl.m_sBGImg = row.Text("bgimg");
        // Without the attribute m_sUrl stays unset, which keeps a missing link distinct from an
        // empty one.
        if (const std::string* link = row.Find("extlink")) tmpl.m_sUrl = *link;
    }
    return templates;
}

FreeTokenTmpl ReadFreeTokenTmpl(const base::XmlNode& root) {
    FreeTokenTmpl tmpl;
    // A later row replaces all three texts together, so nothing is mixed between rows.
    for (const base::XmlNode& row : root.Children("freeenergytmpl"))
        tmpl = {row.Text("noontime"), row.Text("dusktime"), row.Text("dropnum")};
    return tmpl;
}

}  // namespace rules
