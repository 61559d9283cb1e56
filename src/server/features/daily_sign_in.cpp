/*
 * Counts a run of daily sign-ins by comparing day numbers. CatchUp has to come before Sign on a
 * new day: it clears a broken or finished run, and Sign merely adds one to whatever count it
 * finds.
 */
#include "server/features/daily_sign_in.h"

#include "base/lookup.h"
#include "rules/activity/sign_templates.h"
#include "server/features/player_params.h"
#include "server/features/rewards.h"
#include "server/features/wallet.h"

namespace server {
namespace {

constexpr int32_t DAYS = 5;

}  // namespace

bool DailySignIn::HasSignedToday() const {
    return m_lastSigned == Get<PlayerParams>().Today();
}

// After a sign-in on day 10, catching up on day 11 keeps the run, and on day 12 clears it. The
// very first catch-up, with m_day still at -1, pushes nothing.
void DailySignIn::CatchUp() {
    const int64_t today = Get<PlayerParams>().Today();
    if (m_day == today) return;
    const bool isFirst = m_day < 0;
    m_day = today;
    // A missed day, or a finished week, starts the run again.
    if (m_lastSigned < today - 1 || m_times >= DAYS) m_times = 0;
    if (!isFirst) PushInfo(1);
}

void DailySignIn::Sign(const message::MsgDoSignSign&) {
    Check(!HasSignedToday(), ALREADY_SIGNED);
    m_lastSigned = Get<PlayerParams>().Today();
    ++m_times;
    // The count has already risen, so the first sign-in looks up reward 1. A day without a reward
    // still counts.
    if (const auto* reward = base::Find(Table(rules::LoadSignRewards), m_times)) {
        const int32_t factor = Get<Wallet>().VipGrants(rules::VipFuncType::VIPFUNCTYPE_SIGN);
        Get<Rewards>().Grant(rules::Drop{rules::DROP_TYPE::ITEM, reward->m_nTmpl, reward->m_nItemnum * factor});
    }
    PushInfo(0);
}

void DailySignIn::PushInfo(int32_t nextType) {
    Push(message::MsgAckSignInfo{.m_SignInfo = {PlayerId(), m_times, HasSignedToday() ? 1 : 0, nextType}});
}

}  // namespace server
