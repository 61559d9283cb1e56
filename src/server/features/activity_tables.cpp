/*
 * Turns "server/activities.xml" into one ActivitySetup. The free energy and invasion elements may
 * be absent, and the defaults of the structs then stand. Parts and nodes share ReadCounter, so a
 * condition and an achievement are counted in the same terms.
 */
#include "server/features/activity_tables.h"

#include "base/xml.h"
#include "server/features/item_tables.h"

namespace server {
namespace {

Counter ReadCounter(const base::XmlNode& row) {
    return {row.RequireText("counts"), row.Int("reach", 1)};
}

}  // namespace

ActivitySetup LoadActivitySetup(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "server/activities.xml");
    ActivitySetup setup;
    if (const base::XmlNode* energy = root.Child("freeenergy")) {
        setup.m_noon = energy->RequireInt("noon");
        setup.m_noonEnd = energy->RequireInt("noonend");
        setup.m_dusk = energy->RequireInt("dusk");
        setup.m_duskEnd = energy->RequireInt("duskend");
        setup.m_energy = energy->RequireInt("energy");
        // Each slot must last at least an hour, but the second may begin as the first ends: 12 to
        // 14 and 14 to 20 passes, 12 to 12 does not. An end of 24 means midnight.
        if (!(setup.m_noon < setup.m_noonEnd && setup.m_noonEnd <= setup.m_dusk && setup.m_dusk < setup.m_duskEnd &&
              setup.m_duskEnd <= 24))
            energy->Fail("the slots must follow each other within the day");
    }
    if (const base::XmlNode* invasion = root.Child("invasion")) {
        setup.m_recovery = invasion->Int("recovery");
        for (const base::XmlNode& row : invasion->Children("wave")) {
            // Rows that repeat an n land in the same wave: the later level, might and wait replace
            // the earlier ones, while the enemies add up.
            InvasionWave& wave = setup.m_waves[row.RequireInt("n")];
            wave.m_level = row.Int("level", 1);
            wave.m_might = row.Number("might", 1);
            wave.m_wait = row.Int("wait");
            for (int32_t pos = 1; pos <= 6; ++pos)
                if (const auto tmplId = row.FindInt("pos" + std::to_string(pos)))
                    wave.m_enemies.push_back({pos, *tmplId});
            if (wave.m_enemies.empty()) row.Fail("a wave needs an invader");
        }
    }
    // Conditions are keyed under their part, so two parts may use the same condition id.
    for (const base::XmlNode& part : root.Children("part"))
        for (const base::XmlNode& condition : part.Children("condition"))
            setup.m_partConditions[part.RequireInt("id")][condition.RequireInt("id")] = ReadCounter(condition);
    for (const base::XmlNode& node : root.Children("node")) {
        // Counter and reward come from the same row, so each node that can be counted also has an
        // entry for Claim to find.
        setup.m_nodes[node.RequireInt("id")] = ReadCounter(node);
        setup.m_nodeRewards[node.RequireInt("id")] = ReadDrops(node);
    }
    return setup;
}

}  // namespace server
