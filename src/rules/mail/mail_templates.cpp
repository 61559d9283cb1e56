/*
 * Builds the map of letter templates from the mail XML file, one complete record at a time.
 */
#include "rules/mail/mail_templates.h"

#include "base/xml.h"

namespace rules {

MailTemplates LoadMailTemplates(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "config/mail.xml");
    MailTemplates templates;
    for (const base::XmlNode& row : root.Children("mailtmpl")) {
        MailTmpl tmpl{.mailId = row.RequireInt("id"),
                      .headId = row.Int("headid"),
                      .name = row.Text("name"),
                      .title = row.Text("title"),
                      .content = row.Text("content")};
        for (const base::XmlNode& condition : row.Children("condition")) tmpl.conType = condition.Int("contype");
        // Both arguments refer to the same record, yet the key stays valid: the move leaves its
        // integer id unchanged.
        templates.insert_or_assign(tmpl.mailId, std::move(tmpl));
    }
    return templates;
}

}  // namespace rules
