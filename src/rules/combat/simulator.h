// Battles without the game around them, for tools and tests.
#pragma once

#include "rules/combat/combat_field.h"

namespace rules {

// Owns all that a battle is handed. The fields that it makes must not outlive it.
struct Simulator {
    explicit Simulator(const std::filesystem::path& contentDir);
    Simulator(const Simulator&) = delete;
    Simulator& operator=(const Simulator&) = delete;

    // Computes the battle as AUTO_RECORD, whatever its play type, and gives the ended field.
    std::unique_ptr<CombatField> Compute(const CombatStart& start);

    base::Random m_random;
    RangerTemplates m_rangers;
    KungfuTemplates m_kungfus;
    BuffFactory m_buffs;
    CombatConfig m_config;
    const CombatContext m_context{m_random, m_rangers, m_kungfus, m_buffs, m_config};
    CombatHost m_nobody;
};

// "result rounds draws key:hp key:hp ...", by ascending battle key and with every digit of the hit points.
std::string DescribeOutcome(const CombatField& field);

}  // namespace rules
