#include "rules/talk/talk.h"

#include "base/xml.h"

namespace rules {

TalkLimits LoadTalkLimits(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "config/talk.xml");
    TalkLimits limits;
    for (const base::XmlNode& row : root.Children("const")) limits = {row.Int("maxtalknum"), row.Int("maxtextlength")};
    return limits;
}

}  // namespace rules
