/*
 * Loads the corner of each portrait by head and frame type, and the size and scale by frame type
 * alone. GetCut joins the two tables into one rectangle, and either half may be missing.
 */
#include "rules/ranger/portraits.h"

#include "base/lookup.h"
#include "base/xml.h"

namespace rules {

PortraitCut Portraits::GetCut(int32_t headId, FRAMETYPE type, double pictureWidth, double pictureHeight) const {
    // Starts as the whole picture at scale 1. A head without a corner still gets the size of its
    // type, cut from 0, 0.
    PortraitCut cut{0, 0, pictureWidth, pictureHeight, 1};
    const auto* starts = base::Find(m_tPortraitMap, headId);
    if (const auto* start = starts ? base::Find(*starts, type) : nullptr) {
        cut.m_nX = start->m_nHeadPosX;
        cut.m_nY = start->m_nHeadPosY;
    }
    if (const auto* size = base::Find(m_tPortraitConstMap, type)) {
        cut.m_nWidth = size->m_nWidth;
        cut.m_nHeight = size->m_nHeight;
        cut.m_nScale = size->m_nScale;
    }
    return cut;
}

Portraits LoadPortraits(const std::filesystem::path& contentDir) {
    Portraits portraits;
    const base::XmlNode root = base::LoadXml(contentDir / "config/portrait.xml");
    for (const base::XmlNode& row : root.Children("portrait")) {
        const int32_t headId = row.Int("headid");
        auto& starts = portraits.m_tPortraitMap[headId];
        // A repeated head id starts afresh, so corners of the earlier row do not linger.
        starts.clear();
        for (const base::XmlNode& start : row.m_children) {
            const FRAMETYPE type{start.Int("id")};
            starts[type] = {headId, type, start.Number("posx"), start.Number("posy")};
        }
    }
    for (const base::XmlNode& row : root.Children("const")) {
        const FRAMETYPE type{row.Int("type")};
        // A row without a scale is shown at 1.
        portraits.m_tPortraitConstMap[type] = {type, row.Number("width"), row.Number("height"), row.Number("scale", 1)};
    }
    return portraits;
}

}  // namespace rules
