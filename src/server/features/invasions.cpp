/*
 * Runs a player's daily waves as a cycle: CatchUp opens wave 1 when the day changes, Challenge
 * starts the battle of the current wave, and the outcome comes back through the handlers
 * registered with Battles. A win pays and moves on to the next wave, a loss leaves the same wave
 * to be tried again, and both set the time before which the next challenge is refused. The streak
 * and the reward on offer live in the same record as the wave.
 */
#include "server/features/invasions.h"

#include "base/lookup.h"
#include "rules/activity/invade_templates.h"
#include "server/features/activity_tables.h"
#include "server/features/battles.h"
#include "server/features/legion.h"
#include "server/features/player_params.h"
#include "server/features/rewards.h"
#include "server/features/wallet.h"

namespace server {
namespace {

using rules::COMBAT_SOURCE;
using rules::DROP_TYPE;

}  // namespace

Invasions::Invasions(Player& player) : Feature(player) {
    On(&Invasions::Challenge);
    On(&Invasions::FreshReward);
    // Both handlers hold this object, so they must not be called once it is gone.
    Get<Battles>().OnWin(COMBAT_SOURCE::INVADE, [this](int32_t wave, int32_t) { return PayWin(wave); });
    Get<Battles>().OnLoss(COMBAT_SOURCE::INVADE, [this](int32_t) { Lose(); });
}

void Invasions::Saved(Archive& save) {
    save("day", m_day)("wave", m_info.wave)("streak", m_info.serialWave)("reward", m_info.serialReward);
    save("next", m_info.nextChallengeTime)("result", m_info.combatResult);
}

// A new day brings its first wave at once.
void Invasions::CatchUp() {
    const int64_t today = Get<PlayerParams>().Today();
    if (m_day == today) return;
    // The day is -1 until the first one has been seen.
    const bool isFirst = m_day < 0;
    m_day = today;
    // Only the wave, its time and the last result start afresh. The streak stays, so wins in a row
    // carry over from one day to the next.
    m_info.wave = 1;
    m_info.nextChallengeTime = Now();
    m_info.combatResult = 0;
    // The first offer is the table's first, so that a login draws nothing from the world's generator.
    const auto& rewards = Table(rules::LoadInvadeTmpl).m_tRewardTmplMap;
    if (isFirst && !rewards.empty()) m_info.serialReward = rewards.begin()->first;
    PushInfo();
}

void Invasions::Challenge(const message::MsgDoInvadeChallenge&) {
    const rules::InvadeTmpl& tmpl = Table(rules::LoadInvadeTmpl);
    // The last win leaves the wave one past the total: with 10 waves it stands at 11, and
    // challenges are refused until a new day sets it back to 1.
    Check(m_info.wave <= tmpl.m_Total, NO_WAVE_LEFT);
    Check(Now() >= m_info.nextChallengeTime, WAVE_NOT_DUE);
    const InvasionWave& wave = Found(base::Find(Table(LoadActivitySetup).m_waves, m_info.wave), NO_WAVE_LEFT);
    CombatBuilder builder = Get<Battles>().Muster(COMBAT_SOURCE::INVADE, rules::TERRAIN_TYPE::GRASS);
    for (const StageEnemy& enemy : wave.m_enemies)
        builder.AddTemplate(rules::TEAM_TYPE::DEFENCE, enemy.m_pos, enemy.m_tmplId, wave.m_level, wave.m_might, 1);
    Get<Battles>().Start(builder.m_start, COMBAT_SOURCE::INVADE, m_info.wave);
}

message::MsgAckInvadeFreshReward Invasions::FreshReward(const message::MsgDoInvadeFreshReward&) {
    Get<Wallet>().Spend(CURRENCY_TYPE::GOLD, Table(rules::LoadInvadeTmpl).m_nFreshGold);
    m_info.serialReward = DrawStreakReward();
    return {.serialReward = m_info.serialReward};
}

rules::Drops Invasions::PayWin(int32_t wave) {
    const rules::InvadeTmpl& tmpl = Table(rules::LoadInvadeTmpl);
    const int32_t level = Get<Legion>().Level();
    rules::Drops drops;
    // The formula gets the value of RewardWave, not the wave itself. Without a result it pays 0,
    // and the cast below cuts off any fraction, so 120.9 pays 120.
    const double silver =
        common::RunMathFunc(tmpl.m_wincoinfunc, {{"wave", tmpl.RewardWave(wave)}, {"level", level}}).value_or(0);
    drops.push_back({DROP_TYPE::CURRENCY, static_cast<int32_t>(CURRENCY_TYPE::COIN), static_cast<int32_t>(silver)});
    if (const rules::SingleReward* single = tmpl.FindSingle(wave, level))
        drops.push_back({DROP_TYPE::ITEM, single->itemid, 1});
    // With a maximum of 3, the third win in a row pays the offer and sets the count back to 0. The
    // next offer is drawn after the payment, since it overwrites the id that the payment looks up.
    if (++m_info.serialWave >= tmpl.m_nMaxwave) {
        if (const auto* streak = base::Find(tmpl.m_tRewardTmplMap, m_info.serialReward))
            drops.push_back({DROP_TYPE{streak->rewardtype}, streak->rewardid, streak->rewardvalue});
        m_info.serialWave = 0;
        m_info.serialReward = DrawStreakReward();
    }
    // The wait belongs to the wave just won, not to the one it leads to.
    const int64_t wait = base::ValueOr(Table(LoadActivitySetup).m_waves, wave).m_wait;
    m_info.wave = wave + 1;
    m_info.nextChallengeTime = Now() + wait;
    m_info.combatResult = WIN;
    PushInfo();
    return Get<Rewards>().Grant(drops);
}

void Invasions::Lose() {
    m_info.serialWave = 0;
    m_info.nextChallengeTime = Now() + Table(LoadActivitySetup).m_recovery;
    m_info.combatResult = LOSS;
    PushInfo();
}

int32_t Invasions::DrawStreakReward() const {
    std::vector<int32_t> others;
    for (const auto& [id, reward] : Table(rules::LoadInvadeTmpl).m_tRewardTmplMap)
        if (id != m_info.serialReward) others.push_back(id);
    if (others.empty()) return m_info.serialReward;
    // Draw includes both ends, so three others give 1 to 3 and the index runs from 0 to 2.
    return others[Random().Draw(1, std::ssize(others)) - 1];
}

void Invasions::PushInfo() {
    // The player's id is filled in on a copy, since it is not among the saved fields.
    rules::InvadeInfo info = m_info;
    info.playerId = PlayerId();
    Push(message::MsgAckInvadeInfo{.invadeInfo = info});
}

}  // namespace server
