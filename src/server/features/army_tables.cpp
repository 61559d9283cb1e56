/*
 * Loads two tables for rangers: the army that each profile starts with, and the heroes and bonus
 * of each relation. Both readers take every child element as a row, whatever its name, and the
 * elements nested in it as the row's list.
 */
#include "server/features/army_tables.h"

#include "base/xml.h"

namespace server {
namespace {

std::vector<StartingRanger> ReadArmy(const base::XmlNode& root, const char* profile) {
    // The loop below dereferences the same lookup, so a missing profile has to stop here.
    if (!root.Child(profile)) root.Fail(std::string("there is no army for the profile ") + profile);
    std::vector<StartingRanger> army;
    for (const base::XmlNode& row : root.Child(profile)->m_children) {
        // Only the template id is mandatory. The skills start empty and are filled in through
        // back() from the nested rows.
        army.push_back({row.RequireInt("tmplid"), row.Int("level", 1), row.Int("awakenings"), row.Int("pos"), {}});
        for (const base::XmlNode& skill : row.m_children) army.back().m_skills.push_back(skill.RequireInt("id"));
    }
    return army;
}

}  // namespace

StartingArmies LoadStartingArmies(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "server/armies.xml");
    // Both armies are read whichever profile is in use, so both must be in the document.
    return {{Profile::New, ReadArmy(root, "new")}, {Profile::Veteran, ReadArmy(root, "veteran")}};
}

std::vector<RelationRule> LoadRelationRules(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "server/relations.xml");
    std::vector<RelationRule> relations;
    for (const base::XmlNode& row : root.m_children) {
        relations.push_back(
            {row.RequireInt("id"), {}, rules::FightAttr{row.RequireInt("attr")}, row.RequireNumber("bonus")});
        // The heroes form a set, so one listed twice counts once.
        for (const base::XmlNode& hero : row.m_children) relations.back().m_heroes.insert(hero.RequireInt("sortid"));
    }
    return relations;
}

}  // namespace server
