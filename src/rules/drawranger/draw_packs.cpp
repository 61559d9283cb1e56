/*
 * Reads the recruit packs into a map by id and looks up the price for a draw type.
 */
#include "rules/drawranger/draw_packs.h"

#include "base/xml.h"

namespace rules {

int32_t DrawPackTmpl::PriceOf(int32_t drawType) const {
    switch (drawType) {
        case 1: return coincost;
        case 2: return goldcost;
        case 3: return goldtencost;
        default: return 0;
    }
}

DrawPacks LoadDrawPacks(const std::filesystem::path& contentDir) {
    DrawPacks packs;
    const base::XmlNode root = base::LoadXml(contentDir / "config/drawranger.xml");
    for (const base::XmlNode& row : root.Children("packtmpl")) {
        // Filled by position, so the order must match the fields of DrawPackTmpl.
        const DrawPackTmpl pack{row.Int("packid"), row.Text("packicon"), row.Int("runeconsume"), row.Int("goldconsume"),
                                row.Int("tengoldconsume")};
        packs.m_tPackTmplMap[pack.id] = pack;
        // Follows the file, not the ids: packs 3 and then 1 leave 1 here.
        packs.m_nLastTmplId = pack.id;
    }
    return packs;
}

}  // namespace rules
