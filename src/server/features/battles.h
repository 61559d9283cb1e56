// The battle under way, whoever started it. Its reported result is believed, since a played battle cannot be replayed.
#pragma once

#include "message/combat.h"
#include "rules/item/drop.h"
#include "server/combat_builder.h"
#include "server/core/feature.h"

namespace server {

class Battles : public Feature {
public:
    // Pays for a won battle and gives what it paid. `subject` is what the battle was started with.
    using Payer = std::function<rules::Drops(int32_t subject, int32_t rounds)>;
    using Loser = std::function<void(int32_t subject)>;

    explicit Battles(Player& player) : Feature(player) { On(&Battles::End); }
    void Saved(Archive& save) override { save("source", m_source)("subject", m_subject)("paid", m_paid); }

    // For the constructor of a feature below this one.
    void OnWin(rules::COMBAT_SOURCE source, Payer payer) { m_payers[source] = std::move(payer); }
    // What a lost battle of the source changes; by default nothing.
    void OnLoss(rules::COMBAT_SOURCE source, Loser loser) { m_losers[source] = std::move(loser); }

    // A battle with the player's lineup attacking, and nobody defending yet.
    CombatBuilder Muster(rules::COMBAT_SOURCE source, rules::TERRAIN_TYPE terrain) const;
    // Sends the battle after the reply. An earlier one that was never reported is forfeit.
    void Start(const rules::CombatStart& start, rules::COMBAT_SOURCE source, int32_t subject);

private:
    struct PaidDrop : rules::Drop {
        void Saved(Archive& save) { save("type", m_nType)("id", m_nID)("amount", m_nAmount); }
    };

    message::MsgAckCombatEnd End(const message::MsgDoCombatEnd& report);

    std::map<rules::COMBAT_SOURCE, Payer> m_payers;
    std::map<rules::COMBAT_SOURCE, Loser> m_losers;
    rules::COMBAT_SOURCE m_source{};
    int32_t m_subject = 0;
    std::optional<std::vector<PaidDrop>> m_paid;  // From the first report on.
};

}  // namespace server
