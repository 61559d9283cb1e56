/*
 * Loads the sign-in rewards into a map keyed by the row's id; a repeated id keeps the later row.
 */
#include "rules/activity/sign_templates.h"

#include "base/xml.h"

namespace rules {

SignRewards LoadSignRewards(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "config/sign.xml");
    SignRewards rewards;
    for (const base::XmlNode& row : root.Children("signreward")) {
        const SignRewardTmpl tmpl{row.Int("id"), row.Int("itemid"), row.Int("itemnum")};
        rewards[tmpl.m_nId] = tmpl;
    }
    return rewards;
}

}  // namespace rules
