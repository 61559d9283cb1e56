/*
 * Works out the state of each task from the player's counters whenever it is needed, and stores
 * only which rewards were claimed. Claim decides on a fresh Info, records the claim, pushes the
 * new state and then pays. CatchUp compares Info with the state pushed last, so the client hears
 * of progress only when a status has changed.
 */
#include "server/features/first_come.h"

#include "base/lookup.h"
#include "rules/activity/first_served_templates.h"
#include "server/features/player_params.h"
#include "server/features/rewards.h"
#include "server/features/tallies.h"
#include "server/features/wallet.h"

namespace server {
namespace {

// Kept under the mail's first parameter, where the client looks for it.
constexpr int32_t CREATION_TIME = rules::MakeParamTag(common::MGR_TAG::MAIL, 0);

}  // namespace

// Writes the time only while it is still zero, so a later call cannot restart the bonus periods
// that Claim measures from it.
void FirstCome::Create(Profile) {
    if (Get<PlayerParams>().Long(CREATION_TIME) == 0) Get<PlayerParams>().SetLong(CREATION_TIME, Now());
}

rules::FirstServedInfo FirstCome::Info() const {
    const rules::FirstServed& tmpl = Table(rules::LoadFirstServed);
    const ActivitySetup& setup = Table(LoadActivitySetup);
    rules::FirstServedInfo info{m_finalClaimed ? RECEIVE : FINISH, {}};
    for (const auto& [id, part] : tmpl.partmap) {
        rules::FirstServedPartInfo& shown = info.partinfomap[id];
        shown.id = id;
        const auto* counters = base::Find(setup.m_partConditions, id);
        bool isMet = true;
        for (const auto& [conditionId, condition] : part.conlist) {
            // A condition without a counter in the setup counts as unmet, while a part without
            // conditions is met from the start.
            const Counter* counter = counters ? base::Find(*counters, conditionId) : nullptr;
            const bool met = counter && Get<Tallies>().IsMet(*counter);
            shown.constatmap[conditionId] = met ? FINISH : NOTFINISH;
            isMet = isMet && met;
        }
        // A claim outweighs the conditions: a claimed part stays claimed even if a counter falls
        // back.
        shown.status = m_claimed.contains(id) ? RECEIVE : isMet ? FINISH : NOTFINISH;
        // One unclaimed part is enough to hold back the final reward, even if its conditions are
        // met.
        if (!m_finalClaimed && shown.status != RECEIVE) info.status = NOTFINISH;
    }
    return info;
}

void FirstCome::CatchUp() {
    if (Info() != m_pushed) PushInfo();
}

void FirstCome::Claim(const message::MsgDoFirstServedReward& request) {
    const rules::FirstServed& tmpl = Table(rules::LoadFirstServed);
    const rules::FirstServedInfo info = Info();
    // The final reward shares the request with the parts and is told apart by the template's own
    // id.
    if (request.id == tmpl.id) {
        Check(info.status == FINISH, info.status == RECEIVE ? TASK_CLAIMED : TASK_NOT_FINISHED);
        m_finalClaimed = true;
        PushInfo();
        for (const auto& [itemId, count] : tmpl.rewardmap)
            Get<Rewards>().Grant(rules::Drop{rules::DROP_TYPE::ITEM, itemId, count});
        return;
    }
    const rules::FirstServedPart& part = Found(base::Find(tmpl.partmap, request.id), NO_SUCH_TASK);
    const int32_t status = info.partinfomap.at(part.id).status;
    Check(status == FINISH, status == RECEIVE ? TASK_CLAIMED : TASK_NOT_FINISHED);
    m_claimed.insert(part.id);
    PushInfo();
    // With an interval of 100 and a creation at 1000, a claim at 1099 leaves 1 second and pays in
    // full; at 1100 nothing is left and the smaller sum is paid.
    const bool inTime = part.interval + Get<PlayerParams>().Long(CREATION_TIME) - Now() > 0;
    Get<Wallet>().Grant(CURRENCY_TYPE::GOLD, inTime ? part.fullgold : part.partgold);
}

void FirstCome::PushInfo() {
    m_pushed = Info();
    Push(message::MsgAckFirstServedInfo{.firstServedInfo = m_pushed});
}

}  // namespace server
