/*
 * Works out the state of each achievement and daily task from the player's tallies whenever it is
 * needed; what is saved is the claims and the day they belong to. PushLogin sends the full list
 * and keeps it as the baseline, and PushChanges sends what differs from that baseline and then
 * moves it forward. Claim judges freshly counted states, so it does not depend on what the client
 * was last told.
 */
#include "server/features/achievements.h"

#include "base/lookup.h"
#include "rules/activity/achievement_templates.h"
#include "server/features/activity_tables.h"
#include "server/features/player_params.h"
#include "server/features/rewards.h"
#include "server/features/tallies.h"

namespace server {

std::map<int32_t, rules::AchieveState> Achievements::States() const {
    const ActivitySetup& setup = Table(LoadActivitySetup);
    std::map<int32_t, rules::AchieveState> states;
    for (const auto& [id, node] : Table(rules::LoadAchieveTmpls)) {
        // A template without a counter in the activity setup gets no state: the client is not told
        // of it, and Claim answers NO_SUCH_NODE.
        const Counter* counter = base::Find(setup.m_nodes, id);
        if (!counter) continue;
        const int32_t progress = Get<Tallies>().Count(*counter);
        const bool isClaimed = node.m_nCanFresh == 0 ? m_claimed.contains(id) : m_dailyClaimed.contains(id);
        // A claim outranks the count. With m_nTotalfinish 5, progress 0 gives NORECIEVE, 3 gives
        // RECIEVE and 5 gives FINISH, but a claimed node stays GET whatever the tally says.
        const int32_t state = isClaimed                         ? GET
                              : progress >= node.m_nTotalfinish ? FINISH
                              : progress > 0                    ? RECIEVE
                                                                : NORECIEVE;
        states[id] = {id, state, progress};
    }
    return states;
}

void Achievements::CatchUp() {
    const int64_t today = Get<PlayerParams>().Today();
    if (m_day != today) {
        m_day = today;
        m_dailyClaimed.clear();
    }
    // Until PushLogin has filled the baseline there is nothing to compare with, and a push here
    // would come ahead of the full list.
    if (!m_pushed.empty()) PushChanges();
}

void Achievements::PushLogin() {
    m_pushed = States();
    message::MsgAckViewAchievemen push;
    for (const auto& [id, state] : m_pushed) push.m_achievemen.push_back(state);
    Push(push);
}

void Achievements::PushChanges() {
    message::MsgAckViewAchievemen push;
    for (const auto& [id, state] : States()) {
        if (base::ValueOr(m_pushed, id) == state) continue;
        push.m_achievemen.push_back(state);
        m_pushed[id] = state;
    }
    if (!push.m_achievemen.empty()) Push(push);
}

message::MsgAckReceive Achievements::Claim(const message::MsgDoReceive& request) {
    const auto& node = Found(base::Find(Table(rules::LoadAchieveTmpls), request.m_nId), NO_SUCH_NODE);
    const rules::Drops& reward = Found(base::Find(Table(LoadActivitySetup).m_nodeRewards, request.m_nId), NO_SUCH_NODE);
    // Kept in a local because state below refers into this map.
    const auto states = States();
    const rules::AchieveState& state = Found(base::Find(states, request.m_nId), NO_SUCH_NODE);
    // Tested first, since a claimed node is no longer FINISH and would otherwise be reported as
    // not finished.
    Check(state.m_nStat != GET, NODE_CLAIMED);
    Check(state.m_nStat == FINISH, NODE_NOT_FINISHED);
    (node.m_nCanFresh == 0 ? m_claimed : m_dailyClaimed).insert(request.m_nId);
    PushChanges();

    message::MsgAckReceive reply;
    for (const rules::Drop& drop : Get<Rewards>().Grant(reward))
        reply.mallDrop.push_back({static_cast<int32_t>(drop.m_nType), drop.m_nID, drop.m_nAmount});
    return reply;
}

}  // namespace server
