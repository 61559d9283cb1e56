// The stand-in's tables for rangers: what each profile starts with, and what makes a relation active.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <vector>

#include "rules/ranger/fight_attr.h"
#include "server/options.h"

namespace server {

struct StartingRanger {
    int32_t m_tmplId = 0;
    int32_t m_level = 1;
    int32_t m_awakenings = 0;
    int32_t m_pos = 0;  // 0: in no lineup
    std::vector<int32_t> m_skills;
};

using StartingArmies = std::map<Profile, std::vector<StartingRanger>>;
StartingArmies LoadStartingArmies(const std::filesystem::path& contentDir);

struct RelationRule {
    int32_t m_id = 0;
    std::set<int32_t> m_heroes;  // sort ids, all of which the player must own
    rules::FightAttr m_attr{};
    double m_perMille = 0;
};

std::vector<RelationRule> LoadRelationRules(const std::filesystem::path& contentDir);

}  // namespace server
