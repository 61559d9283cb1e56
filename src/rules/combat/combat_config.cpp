/*
 * Builds the CombatConfig from two XML files. LoadCombatConfig first gives every slot a default
 * position, then lets ReadCombatRow apply the rows of combat.xml by their element name, and lastly
 * takes the effect displays from buff.xml. Rows with other names are passed over, and a repeated
 * id overwrites the earlier entry in the maps.
 */
#include "rules/combat/combat_config.h"

#include "base/xml.h"
#include "rules/combat/grid.h"

namespace rules {
namespace {

constexpr base::Point SCREEN_CENTRE{480, 320};

void ReadCombatRow(CombatConfig& config, const base::XmlNode& row) {
    if (row.m_name == "unitPos") {
        config.unitPos[row.Int("pos")] = {row.Number("x"), row.Number("y")};
    } else if (row.m_name == "combatconst") {
        config.nRoundWait = row.Number("roundwait");
        // The value in force, at first 100, serves as the fallback.
        config.nSuperConsume = row.Number("superconsume", config.nSuperConsume);
    } else if (row.m_name == "fieldtmpl") {
        config.fieldTmpl[row.Int("id")] = {row.Text("backimg"), row.Text("music")};
    } else if (row.m_name == "failhint") {
        config.failHint[row.Int("id")] = row.Text("hint");
        config.randomHint.push_back(row.Int("id"));
    } else if (row.m_name == "soundeffect") {
        config.soundEffect = {row.Text("win"), row.Text("lose")};
    }
}

}  // namespace

CombatConfig LoadCombatConfig(const std::filesystem::path& contentDir) {
    CombatConfig config;
    // Must come before the rows are read, or the centre would overwrite their positions.
    for (const auto team : {TEAM_TYPE::ATTACK, TEAM_TYPE::DEFENCE})
        for (int32_t pos = 1; pos <= GRID_SLOTS; ++pos) config.unitPos[BattleKey(pos, team)] = SCREEN_CENTRE;

    for (const auto& row : base::LoadXml(contentDir / "config/combat.xml").m_children) ReadCombatRow(config, row);

    const auto buffs = base::LoadXml(contentDir / "config/buff.xml");
    for (const base::XmlNode& row : buffs.Children("effectanima"))
        config.effectAnima[row.Int("type")] = {row.Int("addtype"), row.Text("addtext"), row.Int("loopeffect")};
    return config;
}

}  // namespace rules
