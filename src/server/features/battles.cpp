/*
 * Assembles the player's side of a battle, remembers the one last started and settles its reported
 * result. Start stores the source and the subject; End uses the source to find the registered
 * payer or loser and hands it the subject. m_paid is empty between a start and the first report,
 * which is how End tells a first report from a repeated one.
 */
#include "server/features/battles.h"

#include "base/lookup.h"
#include "server/features/lineups.h"
#include "server/features/rangers.h"
#include "server/features/skills.h"

namespace server {
namespace {

using rules::RESULT_TYPE;

constexpr Result NO_BATTLE{0x1401};

}  // namespace

CombatBuilder Battles::Muster(rules::COMBAT_SOURCE source, rules::TERRAIN_TYPE terrain) const {
    const Rangers& rangers = Get<Rangers>();
    CombatBuilder builder(rangers.Templates(), Table(rules::LoadKungfuTemplates), source, terrain,
                          static_cast<int32_t>(Random().Draw(1, INT32_MAX)));
    for (const auto& [pos, id] : Get<Lineups>().Lineup()) {
        builder.AddRanger(rules::TEAM_TYPE::ATTACK, pos, rangers.Describe(id));
        // AddKungfu is given no ranger, so a ranger's skills must be added right after that ranger
        // and before the next.
        for (const int32_t skill : Get<Skills>().Learned(id)) builder.AddKungfu(skill);
    }
    return builder;
}

void Battles::Start(const rules::CombatStart& start, rules::COMBAT_SOURCE source, int32_t subject) {
    m_source = source;
    m_subject = subject;
    // Without this the new battle's report would be answered with the rewards of the one before.
    m_paid.reset();
    PushAfterReply(message::MsgAckStartCombat{.m_start = start});
}

// A client that lost the answer reports again, and gets the same one.
message::MsgAckCombatEnd Battles::End(const message::MsgDoCombatEnd& report) {
    // Even a lost battle needs a payer for its source; a loser alone is not enough.
    const Payer& payer = Found(base::Find(m_payers, m_source), NO_BATTLE);
    const bool isWon = report.m_nResult == RESULT_TYPE::WIN;
    Check((isWon || report.m_nResult == RESULT_TYPE::LOSE) && report.m_nRounds >= 0, BAD_REQUEST);
    // The first report decides. A win reported after a loss still gets the loss's empty list.
    if (!m_paid) {
        m_paid.emplace();
        if (isWon) {
            for (const rules::Drop& drop : payer(m_subject, report.m_nRounds)) m_paid->push_back({drop});
        } else if (const Loser* loser = base::Find(m_losers, m_source)) {
            (*loser)(m_subject);
        }
    }

    message::MsgAckCombatEnd reply;
    for (const PaidDrop& drop : *m_paid)
        reply.m_tRewards.push_back({static_cast<uint8_t>(drop.m_nType), drop.m_nID, 0, drop.m_nAmount});
    return reply;
}

}  // namespace server
