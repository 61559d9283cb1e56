/*
 * Looks up display names by using an enum value as the index into a fixed table, so the order of
 * each table has to follow its enum. Profession and attribute names go through common::GetDesc,
 * while terrain names are returned as they stand in the table. Attribute values become text here
 * too, with a percent sign for rates.
 */
#include "model/ranger/ranger_text.h"

#include "base/lookup.h"
#include "base/number.h"
#include "common/localization.h"

namespace model {
namespace {

using rules::FightAttr;

constexpr std::array PROFESSION_NAME{"守将", "猛将", "射手", "军师", "术士"};
constexpr std::array TERRAIN_NAME{"平原", "山地", "林地", "水上"};
constexpr std::array ATTR_NAME{"未知",     "体力",     "物攻",     "法攻",     "先攻",     "暴击",     "招架",
                               "闪避",     "暴击倍率", "无双增量", "抗暴击",   "破招架",   "招架比率", "物理加深",
                               "物理减免", "法术加深", "法术减免", "治疗加深", "治疗减免", "命中"};

// Depends on the order of FightAttr: valid attributes from Critical on are rates, with
// SuperTrickAdd as the one exception. An attribute added after Critical counts as a rate unless it
// is excluded here.
bool IsRate(FightAttr attr) {
    return rules::IsFightAttr(attr) && attr >= FightAttr::Critical && attr != FightAttr::SuperTrickAdd;
}

}  // namespace

std::string GetProfName(rules::PROFESSION profession) {
    const auto* name = base::At(PROFESSION_NAME, static_cast<int64_t>(profession));
    return name ? common::GetDesc(*name) : "";
}

std::string GetAttrName(FightAttr attr) {
    // The table begins with the name for id -1, hence the shift by one: id 0 reads entry 1, "体力".
    const auto* name = base::At(ATTR_NAME, static_cast<int64_t>(attr) + 1);
    return name ? common::GetDesc(*name) : "";
}

std::string GetTerrainName(rules::TERRAIN_TYPE terrain) {
    const auto* name = base::At(TERRAIN_NAME, static_cast<int64_t>(terrain));
    return name ? *name : "";
}

std::string GetAttrString(FightAttr attr, double value) {
    // A rate of 125 is divided to 12.5 before the sign is added.
    return IsRate(attr) ? base::FormatNumber(value / 10) + "%" : base::FormatNumber(value);
}

}  // namespace model
