/*
 * Tracks the campaign by city key: the highest cleared stage index, the best stars and the stars
 * already paid for, along with the tries used per stage on one day. A missing entry reads as zero
 * throughout. The methods that change something push the part they changed, while Create only
 * fills the maps and leaves the sending to PushLogin.
 */
#include "server/features/campaign.h"

#include <utility>

#include "server/features/campaign_tables.h"
#include "server/features/mall.h"
#include "server/features/player_params.h"
#include "server/features/wallet.h"

namespace server {
namespace {

using rules::CITY_TYPE;

constexpr Result NO_TRIES_LEFT{0x1804};

}  // namespace

void Campaign::Saved(Archive& save) {
    save("cleared", m_cleared)("stars", m_stars)("starsPaid", m_starsPaid)("triesDay", m_triesDay)("tries", m_tries);
}

void Campaign::Create(Profile profile) {
    const StartingCampaign& start = Table(LoadCampaignSetup).m_profiles.at(profile);
    m_cleared = start.m_cleared;
    for (const auto& [cityKey, stars] : start.m_stars) {
        m_stars[cityKey] = stars.m_nStar;
        m_starsPaid[cityKey] = stars.m_nGetStar;
    }
}

// The client merges the tries that it is told, so yesterday's stay in the list as zeros.
void Campaign::CatchUp() {
    const int64_t today = Get<PlayerParams>().Today();
    // The exchange stores the new day even when there are no tries to reset, and yields the old
    // one for the comparison.
    if (std::exchange(m_triesDay, today) == today || m_tries.empty()) return;
    for (auto& [stageTag, used] : m_tries) used = 0;
    PushTries();
}

void Campaign::PushLogin() {
    PushProgress();
    PushTries();
    Push(message::MsgAckChapterOpenInfo{});
    PushStars();
}

// The city before is the one whose key is lower by one; where there is none, the city is open from
// the start. With 3 stages cleared, stages 1 to 4 are reached, so cleared ones count too.
bool Campaign::IsReached(const rules::StageTmpl& stage) const {
    const rules::CityTmpl& city = *stage.m_tCity;
    const rules::CityTmpl* before = Templates().GetCityTmpl(city.Key() - 1);
    const bool isCityOpen = city.m_nType == CITY_TYPE::ACTIVITY || !before || IsPassed(*before);
    return isCityOpen && stage.m_nIndex <= Cleared(city) + 1;
}

int32_t Campaign::ClearedStages() const {
    int32_t stages = 0;
    for (const auto& [cityKey, cleared] : m_cleared) stages += cleared;
    return stages;
}

rules::ChapterStarReward Campaign::Stars(int32_t cityKey) const {
    return {base::ValueOr(m_stars, cityKey), base::ValueOr(m_starsPaid, cityKey)};
}

// Stores the index as the new high mark, which makes all lower stages cleared as well: clearing
// stage 5 after stage 2 also covers 3 and 4. Whether the stage was reached is for the caller to
// check.
void Campaign::Clear(const rules::StageTmpl& stage) {
    if (IsCleared(stage)) return;
    m_cleared[stage.m_tCity->Key()] = stage.m_nIndex;
    PushProgress();
    // The mall's gated goods follow the cities that are passed.
    if (IsPassed(*stage.m_tCity)) Get<Mall>().PushCounts();
}

void Campaign::EarnStars(int32_t cityKey, int32_t stars) {
    // An equal or worse result changes nothing and sends nothing.
    if (stars <= Stars(cityKey).m_nStar) return;
    m_stars[cityKey] = stars;
    PushStars();
}

void Campaign::MarkChestPaid(int32_t cityKey) {
    // Paid stars are a copy of the earned ones at this moment. If a city paid at 6 later rises to
    // 9, the difference of 3 shows what is still unpaid.
    m_starsPaid[cityKey] = Stars(cityKey).m_nStar;
    PushStars();
}

void Campaign::UseTries(const rules::StageTmpl& stage, int32_t count) {
    // Stages without a limit are neither checked nor counted.
    if (stage.m_nHasLimit <= 0) return;
    const int32_t allowed = Get<Wallet>().VipGrants(rules::TriesFunction(stage.m_tCity->m_nType));
    // A reference into the map, so the addition below is what records the tries. With 5 allowed
    // and 3 used, a count of 2 passes and 3 is refused.
    int32_t& used = m_tries[stage.m_nID];
    Check(count <= allowed - used, NO_TRIES_LEFT);
    used += count;
    PushTries();
}

// Every activity city has a position of its own; of the others, the furthest city speaks for its type.
void Campaign::PushProgress() {
    message::MsgAckChapterInfo push;
    for (const auto& [cityKey, cleared] : m_cleared) {
        const int32_t position = rules::MakeStageTag(cityKey, cleared);
        // With ordinary cities k, k+1 and k+2 in the map, only k+2 has no successor there and is
        // sent.
        if (rules::CityTypeOf(position) == CITY_TYPE::ACTIVITY || !m_cleared.contains(cityKey + 1))
            push.m_Progress.push_back(position);
    }
    Push(push);
}

void Campaign::PushTries() {
    Push(message::MsgAckChallengeTimes{.m_tChallengeTimes = m_tries});
}

void Campaign::PushStars() {
    message::MsgAckChallengeStarInfo push;
    // Driven by the earned stars, so a city without any is left out.
    for (const auto& [cityKey, stars] : m_stars) push.m_tStarInfo[cityKey] = Stars(cityKey);
    Push(push);
}

}  // namespace server
