// What the screens print for a profession, a fight attribute or a terrain. An unknown id has no name: "".
#pragma once

#include <string>

#include "rules/ranger/fight_attr.h"
#include "rules/ranger/ranger_enum.h"

namespace model {

std::string GetProfName(rules::PROFESSION profession);
std::string GetAttrName(rules::FightAttr attr);
std::string GetTerrainName(rules::TERRAIN_TYPE terrain);

// A rate, which is kept in per mille, as a percentage; any other value as it is.
std::string GetAttrString(rules::FightAttr attr, double value);

}  // namespace model
