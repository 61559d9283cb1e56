/*
 * Loads the tables once, then runs battles on them and prints an ended field as one line that can
 * be compared as text.
 */
#include "rules/combat/simulator.h"

#include <fmt/format.h>

namespace rules {

Simulator::Simulator(const std::filesystem::path& contentDir)
    : m_rangers(LoadRangerTemplates(contentDir)),
      m_kungfus(LoadKungfuTemplates(contentDir)),
      m_buffs(LoadBuffTemplates(contentDir)),
      m_config(LoadCombatConfig(contentDir)) {}

std::unique_ptr<CombatField> Simulator::Compute(const CombatStart& start) {
    auto field = std::make_unique<CombatField>(m_context, m_nobody);
    field->StartCombat({PLAY_TYPE::AUTO_RECORD, CreateRecord(m_context, start)});
    return field;
}

std::string DescribeOutcome(const CombatField& field) {
    // The draw count comes from the random source that the simulator's fields share, so describe a
    // field before computing the next.
    auto line = fmt::format("{} {} {}", static_cast<int32_t>(field.Record().m_nResult), field.m_nRound,
                            field.m_context.m_random.Draws());
    for (int32_t pos = 1; pos <= GRID_SLOTS; ++pos)
        for (auto* team : field.Teams())
            if (const auto* unit = team->UnitAt(pos))
                line += fmt::format(" {}:{:.17g}", unit->GetPosWithTeam(), unit->m_nHP);
    return line;
}

}  // namespace rules
