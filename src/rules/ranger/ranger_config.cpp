/*
 * Builds the template tables from the hero and monster files. Hero rows are taken in file order
 * and handed out by element name, because some of them add to a template that an earlier row
 * created. Monsters follow in a second pass, with their attributes taken from shared groups, and
 * go into the same map as the heroes. The finished tables are returned as one value, which the
 * rules on RangerTemplates then read.
 */
#include <algorithm>

#include "base/lookup.h"
#include "base/xml.h"
#include "rules/ranger/ranger_templates.h"

namespace rules {
namespace {

using base::XmlNode;

constexpr int32_t HERO_TALENT_BUFF = 1;

// The attributes "attrid1" up to `last` that the row has.
std::map<FightAttr, double> ReadAttrs(const XmlNode& row, FightAttr last) {
    // An attribute that the row lacks gets no entry, so it stays distinct from one given as 0.
    std::map<FightAttr, double> attrs;
    for (int32_t id = 1; id <= static_cast<int32_t>(last); ++id)
        if (const auto value = row.FindNumber("attrid" + std::to_string(id))) attrs[FightAttr{id}] = *value;
    return attrs;
}

// Holds just the fields that both files spell alike; ReadHero and ReadMonster add those whose
// names differ.
RangerTmpl ReadSharedFields(const XmlNode& row) {
    RangerTmpl tmpl;
    tmpl.m_sName = row.Text("name");
    tmpl.m_nSex = row.Int("sex");
    tmpl.m_nLevel = row.Int("level");
    tmpl.m_nProfession = PROFESSION{row.Int("profession")};
    tmpl.m_nHeadID = row.Int("headid");
    tmpl.m_bMelee = row.Number("nearoffar") == 1;
    tmpl.m_nRangerStar = row.Int("rangerstar");
    return tmpl;
}

RangerTmpl ReadHero(const XmlNode& row) {
    RangerTmpl tmpl = ReadSharedFields(row);
    // Nothing could find a hero without it.
    tmpl.m_nID = row.RequireInt("id");
    tmpl.m_nStar = row.Int("star");
    tmpl.m_nSortID = row.Int("sortid");
    tmpl.m_nCountry = row.Int("country");
    tmpl.m_nSuperTrickID = row.Int("supertrickid");
    tmpl.m_nGroupID = row.Int("groupid");
    tmpl.m_nModelID = row.Int("modelid");
    tmpl.m_nMaxPracLevel = row.Int("maxpraclevel");
    tmpl.m_nAdaptability = row.Int("adaptability");
    tmpl.m_nTalentBuff = HERO_TALENT_BUFF;
    tmpl.m_nBuffquality = row.Int("buffquality");
    // Stays empty when the row has none; GetTalentSlots then counts it as 0.
    tmpl.m_nAwakenum = row.FindInt("awakenum");
    tmpl.m_nAwakenext = row.Int("awakenext");
    tmpl.m_sIntroduce = row.Text("introduce");
    tmpl.m_nAwakeitem = row.Int("awakeitem");
    tmpl.m_sAwakenumdesc = row.Text("awakenumdesc");
    tmpl.m_nStarnext = row.Int("starnext");
    tmpl.m_nSoulid = row.Int("soulid");
    tmpl.m_nSoulnum = row.Int("soulnum");
    return tmpl;
}

RangerTmpl ReadMonster(const XmlNode& row) {
    RangerTmpl tmpl = ReadSharedFields(row);
    tmpl.m_nID = row.Int("tmplid");
    // A monster does not grow, so its own level is its highest. ReadSharedFields has to fill
    // m_nLevel first.
    tmpl.m_nMaxLevel = tmpl.m_nLevel;
    // The star comes from "quality" here, while a hero's comes from "star".
    tmpl.m_nStar = row.Int("quality");
    tmpl.m_nSuperTrickID = row.Int("superid");
    tmpl.m_nModelID = row.Int("modid");
    // Only a reference to an "attr" group; ReadMonsters resolves it.
    tmpl.m_nMonsterAttrID = row.Int("attrid");
    return tmpl;
}

void AddHero(RangerTemplates& all, RangerTmpl hero) {
    // Heroes that share a sort id get one entry in the picker, with the head of whichever comes
    // first in the file. This reads hero, so it must stay ahead of the move below.
    if (std::ranges::count(all.m_tModelTmpl, hero.m_nSortID, &RangerModelTmpl::m_nSortId) == 0)
        all.m_tModelTmpl.push_back({hero.m_nSortID, hero.m_nHeadID, 0});
    all.m_tRangerTmplMap[hero.m_nID] = std::move(hero);
}

std::map<int32_t, int32_t> ReadExpTable(const XmlNode& row) {
    // Sorted by level, which GetPredictLevel needs to walk upwards from the current one.
    std::map<int32_t, int32_t> table;
    for (const XmlNode& level : row.Children("leveluptmpl")) table[level.Int("level")] = level.Int("exp");
    return table;
}

std::vector<Relation> ReadRelations(const XmlNode& row) {
    std::vector<Relation> relations;
    for (const XmlNode& skill : row.Children("skill"))
        relations.push_back({skill.Int("id"), skill.Text("name"), skill.Text("conddesc"), skill.Text("effdesc")});
    return relations;
}

// A "fightattr" or "grow" row counts only after the row of its template.
void ReadRangerRow(RangerTemplates& all, const XmlNode& row) {
    // Elements with a name not listed here are passed over.
    if (row.m_name == "rangertmpl") {
        AddHero(all, ReadHero(row));
    } else if (row.m_name == "levelup") {
        all.m_tExpMap[row.Int("star")] = ReadExpTable(row);
    } else if (row.m_name == "fightattr") {
        if (auto* tmpl = base::Find(all.m_tRangerTmplMap, row.Int("id")))
            tmpl->m_tmplAttr = ReadAttrs(row, FIGHT_ATTRS.back());
    } else if (row.m_name == "grow") {
        // Adds one attribute per row, whereas a "fightattr" row replaces the whole set. The
        // maximum is kept both as a number and as the text of the file.
        if (auto* tmpl = base::Find(all.m_tRangerTmplMap, row.Int("tmplid")))
            tmpl->m_tmplGrow[FightAttr{row.Int("attrid")}] = {row.Number("minvalue"), row.Number("maxvalue"),
                                                              row.Text("maxvalue")};
    } else if (row.m_name == "rangerrelation") {
        all.m_tRelMap[row.Int("sortid")] = ReadRelations(row);
    } else if (row.m_name == "adapt") {
        // The file counts in thousandths: 200 becomes 0.2.
        all.m_tAdapt[row.Int("value")] = row.Number("adition") / 1000;
    } else if (row.m_name == "rangerconst") {
        all.m_sPowerfunc = common::Formula(row.Text("powerfunc"));
    } else if (row.m_name == "talent") {
        const TalentTmpl talent{row.Int("sortid"), row.Int("slot"), row.Int("awake"), row.Int("kungfuid")};
        // A row with the same sort id, slot and awakening level replaces the earlier one.
        all.m_tTalentTmplMap[talent.m_nSortId][talent.m_nSlot][talent.m_nAwake] = talent;
    }
}

void ReadMonsters(RangerTemplates& all, const XmlNode& root) {
    // Groups are gathered before any monster is read, so their order in the file does not matter
    // and several monsters can use one group.
    std::map<int32_t, std::map<FightAttr, double>> groups;
    for (const XmlNode& row : root.Children("attr"))
        groups[row.Int("id")] = ReadAttrs(row, FightAttr::FightAttributeCount);
    for (const XmlNode& row : root.Children("monster")) {
        RangerTmpl monster = ReadMonster(row);
        monster.m_tmplAttr = base::ValueOr(groups, monster.m_nMonsterAttrID);
        // Heroes and monsters share one id space here: a monster with a hero's id would replace
        // that hero.
        all.m_tRangerTmplMap[monster.m_nID] = std::move(monster);
    }
}

}  // namespace

RangerTemplates LoadRangerTemplates(const std::filesystem::path& contentDir) {
    RangerTemplates all;
    // Held in a variable because the loops below work on nodes inside it.
    const XmlNode heroes = base::LoadXml(contentDir / "config/ranger.xml");
    for (const XmlNode& container : heroes.Children("ranger"))
        for (const XmlNode& row : container.m_children) ReadRangerRow(all, row);
    // Comes after the heroes, so "fightattr" and "grow" rows cannot reach a monster.
    ReadMonsters(all, base::LoadXml(contentDir / "config/monster.xml"));
    return all;
}

}  // namespace rules
