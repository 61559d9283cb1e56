/*
 * Builds one map of templates from three XML files, with the backpack tabs from the first of them.
 * Each template row first passes through AddTemplate, which reads the shared fields and stores the
 * object; the function for its kind then fills in the rest through the returned reference. Item
 * records hold plain pointers to templates, so the map, or a copy that shares its objects, must
 * outlive them.
 */
#include "rules/item/item_templates.h"

#include "base/xml.h"

namespace rules {
namespace {

using base::XmlNode;

// The map takes the object as const, so the returned reference is the means of filling in the
// rest. A later row with the same id drops the object from the map, so finish with the reference
// before the next row is read.
template <typename Kind>
Kind& AddTemplate(ItemTemplates& templates, const XmlNode& row, ITEM_TYPE type) {
    const auto tmpl = std::make_shared<Kind>();
    tmpl->m_nID = row.RequireInt("id");
    tmpl->m_nType = type;
    tmpl->m_nQuality = row.Int("quality");
    tmpl->m_nPagTag = row.Int("pagetag");
    tmpl->m_sName = row.Text("name");
    tmpl->m_sDesc = row.Text("desc");
    tmpl->m_sTypeDesc = row.Text("typedesc");
    tmpl->m_sFromDesc = row.Text("fromdesc");
    tmpl->m_nChapterId = row.Int("chapterid");
    tmpl->m_nIconID = row.Int("iconid");
    tmpl->m_param = row.Text("param");
    tmpl->m_nCompId = row.Int("compid");
    templates.m_tItemTmpl[tmpl->m_nID] = tmpl;
    return *tmpl;
}

void ReadGear(GearTmpl& tmpl, const XmlNode& row, std::string_view effectAttribute) {
    tmpl.m_nSubType = row.Int("subtype");
    tmpl.m_nSortId = row.Int("sortid");
    tmpl.m_nBaseAttrID = row.Int("baseattr");
    tmpl.m_sEffectDesc = row.Text(effectAttribute);
}

void AddNormal(ItemTemplates& templates, const XmlNode& row) {
    // Several types share this class, and lookups by kind go by the class: a row read here never
    // answers As<EquipmentTmpl>, whatever its type number.
    auto& tmpl = AddTemplate<NormalTmpl>(templates, row, ITEM_TYPE{row.Int("type")});
    tmpl.m_nSellPrice = row.Int("sellprice");
    tmpl.m_nMaxStack = row.Int("maxstack");
    tmpl.m_nEffectTime = row.Int("effecttime");
    tmpl.m_sUseType = row.Text("usetype");
    tmpl.m_nUseParam = row.Int("useparam");
}

void AddEquipment(ItemTemplates& templates, const XmlNode& row) {
    auto& tmpl = AddTemplate<EquipmentTmpl>(templates, row, ITEM_TYPE::EQUIPMENT);
    ReadGear(tmpl, row, "effectdesc");
    tmpl.m_nEquipType = POS_TYPE{row.Int("equiptype")};
    tmpl.m_nProfMaskReq = row.Int("profession");
    tmpl.m_nLevelReq = row.Int("level");
    tmpl.m_nStep = row.Int("step");
    tmpl.m_nStarAttr = row.Number("starattr");
    tmpl.m_nStarInit = row.Int("starinit");
    tmpl.m_nStarMax = row.Int("starmax");
    tmpl.m_nExtraAttrID = row.Int("extraattr");
    tmpl.m_nExtraAttrAmount = row.Int("extraamount");
    tmpl.m_nSuitID = row.Int("suitid");
    tmpl.m_nRebuildEquipID = row.Int("rebuildequipid");
    tmpl.m_nRebuildTmpl = row.Int("rebuildtmpl");
}

void AddTreasure(ItemTemplates& templates, const XmlNode& row) {
    auto& tmpl = AddTemplate<TreasureTmpl>(templates, row, ITEM_TYPE::TREASURE);
    // A treasure has one text for both uses, so its m_sDesc and m_sEffectDesc are equal.
    ReadGear(tmpl, row, "desc");
    tmpl.m_nInitLevel = row.Int("initlevel");
    for (const XmlNode& level : row.Children("levelattr"))
        tmpl.m_tLevelattr[level.RequireInt("level")] = level.Number("attr");
}

}  // namespace

ItemTemplates LoadItemTemplates(const std::filesystem::path& contentDir) {
    ItemTemplates templates;

    const XmlNode items = base::LoadXml(contentDir / "config/item.xml");
    for (const XmlNode& row : items.Children("item")) AddNormal(templates, row);
    for (const XmlNode& row : items.Children("bagtag")) {
        const int32_t tag = row.RequireInt("tag");
        templates.m_tBagTagTmpl[tag] = {tag, row.Int("showtag")};
    }

    const XmlNode equipment = base::LoadXml(contentDir / "config/equipment.xml");
    // Nothing of the group itself is kept, and its children count whatever their element name.
    for (const XmlNode& group : equipment.Children("equipment"))
        for (const XmlNode& row : group.m_children) AddEquipment(templates, row);

    const XmlNode treasures = base::LoadXml(contentDir / "config/treasure.xml");
    for (const XmlNode& row : treasures.Children("treasure")) AddTreasure(templates, row);
    return templates;
}

}  // namespace rules
