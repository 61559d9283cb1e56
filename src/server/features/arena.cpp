/*
 * Runs the player's arena day: it offers opponents, starts challenges, and settles their results
 * on the ladder that all players share. Opponents notes who was offered, Challenge accepts only
 * those and stores the target and an encoded battle, and the battle's end leads through Won or
 * Lost to RecordFight, which uses up both. CatchUp must have entered the player on the ladder
 * before ranks mean anything. Most changes end with a push, so the client's copy follows the
 * server's.
 */
#include "server/features/arena.h"

#include <algorithm>
#include <utility>

#include "base/lookup.h"
#include "server/features/arena_ladder.h"
#include "server/features/battles.h"
#include "server/features/player_params.h"
#include "server/features/rangers.h"
#include "server/features/rewards.h"
#include "server/features/wallet.h"

namespace server {
namespace {

using message::CHALLENGE_TYPE;
using message::REWARD_TYPE;
using rules::COMBAT_SOURCE;
using rules::DROP_TYPE;

constexpr Result OPPONENT_GONE{0x2501};
constexpr Result NO_CHALLENGES_LEFT{0x2502};
constexpr Result STILL_COOLING{0x2503};
constexpr Result NOT_CLAIMABLE{0x2504};
constexpr Result NO_PURCHASES_LEFT{0x2505};
constexpr Result NO_SUCH_RECORD{0x2506};

constexpr int32_t SLOTS = 3;
// How far above the player the opponents are looked for.
constexpr int32_t REACH = 9;

// Writes two lowercase digits for each byte, high half first: 175 gives 10 and 15, so "af". The
// bytes are read as unsigned char because a negative value would index outside DIGITS.
std::string ToHex(const std::string& bytes) {
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string hex;
    for (const unsigned char byte : bytes) {
        hex += DIGITS[byte >> 4];
        hex += DIGITS[byte & 15];
    }
    return hex;
}

// Reverses ToHex pair by pair. An odd digit at the end is dropped, empty text gives empty bytes,
// and a pair that does not start with a hex digit makes std::stoi throw.
std::string FromHex(const std::string& hex) {
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

}  // namespace

void Arena::FightRecord::Saved(Archive& save) {
    save("id", m_info.cameraid)("result", m_info.result)("rank change", m_info.rankchange)("target", m_info.targetid);
    save("head", m_info.headid)("name", m_info.name)("level", m_info.level)("power", m_info.power);
    save("time", m_info.time)("battle", m_battle);
}

Arena::Arena(Player& player) : Feature(player) {
    On(&Arena::Opponents);
    On(&Arena::Challenge);
    On(&Arena::Buy);
    On(&Arena::Claim);
    On(&Arena::Ranks);
    On(&Arena::SeeRecords);
    On(&Arena::SpeedUp);
    On(&Arena::Replay);
    Get<Battles>().OnWin(COMBAT_SOURCE::ARENA, [this](int32_t slot, int32_t) { return Won(slot); });
    Get<Battles>().OnLoss(COMBAT_SOURCE::ARENA, [this](int32_t slot) { Lost(slot); });
}

// The target and battle are saved too, so a challenge still under way at the time of a save keeps
// what RecordFight will need.
void Arena::Saved(Archive& save) {
    save("day", m_day)("left", m_left)("bought", m_bought)("next start", m_nextStart)("wins", m_wins);
    save("claimed", m_claimed)("offered", m_offered)("records", m_records)("unseen", m_unseen);
    save("target", m_target)("battle", m_battle);
}

void Arena::CatchUp() {
    // Stands ahead of the day check so that an unranked player is entered even if the day has
    // already been counted.
    if (Rank() == 0) Shared<ArenaLadder>().Enter(PlayerId(), Setup(), Get<Rangers>().Templates());
    const int64_t today = Get<PlayerParams>().Today();
    // A day earlier than the stored one counts as done, so a clock set back does not refill the
    // challenges. On a new day m_left is set rather than added to, so challenges left over, bought
    // ones included, lapse.
    if (m_day >= today) return;
    m_day = today;
    m_left = Setup().m_challenges;
    m_bought = 0;
    PushRecord();
}

void Arena::PushLogin() {
    PushRecord();
    PushRewards();
    PushFights();
}

message::MsgAckInfoEnemy Arena::Opponents(const message::MsgDoInfoEnemy&) {
    const ArenaLadder& ladder = Shared<ArenaLadder>();
    const int32_t rank = Rank();
    // Those just above, or below for one near the top.
    std::vector<int32_t> ranks;
    // The candidates are up to nine ranks above: at rank 20 they are 11 to 19. The thinning below
    // draws no further than the last index but one, so the rank directly above the player always
    // stays.
    for (int32_t above = std::max(1, rank - REACH); above < rank; ++above) ranks.push_back(above);
    while (std::ssize(ranks) > SLOTS) ranks.erase(ranks.begin() + Random().Draw(0, std::ssize(ranks) - 2));
    // Fills up from below when too few stand above: rank 2 is offered 1, 3 and 4, and rank 1 is
    // offered 2, 3 and 4.
    for (int32_t below = rank + 1; std::ssize(ranks) < SLOTS && below <= ladder.Size(); ++below) ranks.push_back(below);

    message::MsgAckInfoEnemy reply;
    // Each new list replaces the former offer, so a challenge based on an older list passes only
    // if the same opponent stands in the same slot again.
    m_offered.clear();
    for (int32_t slot = 1; slot <= SLOTS; ++slot) {
        message::EnemyInfo& entry = reply.enemyInfoMap[slot];
        entry.pos = slot;
        // Slots beyond the ranks found look up rank 0, where nobody stands. A slot without a
        // record still goes to the client, with only its pos filled in, and cannot be challenged.
        const int32_t at = slot <= std::ssize(ranks) ? ranks[slot - 1] : 0;
        const PublicRecord* record = ladder.Describe(ladder.At(at));
        if (!record) continue;
        m_offered[slot] = record->m_id;
        entry = {.pos = slot,
                 .id = record->m_id,
                 .name = record->m_name,
                 .headid = record->m_headId,
                 .fightpower = record->m_power,
                 .rank = at,
                 .level = record->m_level};
        // Line-up positions count from 1 and the client's map from 0, so position 6 goes to key 5.
        for (const auto& [pos, ranger] : record->m_lineup)
            if (pos >= 1 && pos <= 6)
                entry.rangerMap[pos - 1] = message::ArenaSlotValue(ranger.m_tmplId, ranger.m_level);
    }
    return reply;
}

void Arena::Challenge(const message::MsgDoChallengeTarget& request) {
    const int64_t* offered = base::Find(m_offered, request.m_nSlot);
    // Slot and id must both match the last offer, so the client cannot name an opponent of its own
    // choosing.
    Check(offered && *offered == request.m_nTargetId && request.m_nTargetId > 0, OPPONENT_GONE);
    const PublicRecord& record = Found(Shared<ArenaLadder>().Describe(request.m_nTargetId), OPPONENT_GONE);
    Check(m_left > 0, NO_CHALLENGES_LEFT);
    Check(Now() >= m_nextStart, STILL_COOLING);
    // The challenge and the cooldown are spent at the start, whatever the outcome, and only after
    // all the checks have passed.
    --m_left;
    m_nextStart = Now() + Setup().m_cooldown;

    CombatBuilder builder = Get<Battles>().Muster(COMBAT_SOURCE::ARENA, rules::TERRAIN_TYPE{Terrain()});
    // A template that the tables lack stays off the field.
    for (const auto& [pos, ranger] : record.m_lineup)
        if (Get<Rangers>().Templates().GetRangerTmpl(ranger.m_tmplId))
            builder.AddTemplate(rules::TEAM_TYPE::DEFENCE, pos, ranger.m_tmplId, ranger.m_level);

    // The replay is a copy of the start that differs only in its play type. The live battle below
    // still gets the builder's own start.
    message::MsgAckStartCombat replay{.m_start = builder.m_start};
    replay.m_start.m_fieldPolicy.m_nPlayType = rules::PLAY_TYPE::PLAY_RECORD;
    m_battle = ToHex(message::Encode(replay).Bytes());
    m_target = record.m_id;
    PushRecord();
    Get<Battles>().Start(builder.m_start, COMBAT_SOURCE::ARENA, request.m_nSlot);
}

void Arena::Buy(const message::MsgDoBuyChallengeTime& request) {
    Check(request.m_nCount >= 1, BAD_REQUEST);
    const int32_t allowed = Get<Wallet>().VipGrants(rules::VipFuncType::ARENACHALLENGEBUYTIMES);
    // Widened before adding, because a count near the int32_t maximum would overflow and could
    // slip under the limit.
    Check(int64_t{m_bought} + request.m_nCount <= allowed, NO_PURCHASES_LEFT);
    Get<Wallet>().Spend(CURRENCY_TYPE::GOLD, int64_t{request.m_nCount} * Templates().GetBuyTimesCost(1));
    m_bought += request.m_nCount;
    m_left += request.m_nCount;
    PushRecord();
}

void Arena::Claim(const message::MsgDoGetSerialWinReward& request) {
    const rules::WinReward& tier = Found(base::Find(Templates().m_tWinRewardMap, request.m_nWin), NOT_CLAIMABLE);
    // The order matters: the insert runs only once the wins suffice, so a claim made too early
    // does not mark the tier. For a tier already claimed the insert reports false, and the claim
    // is refused.
    Check(m_wins >= tier.win && m_claimed.insert(tier.win).second, NOT_CLAIMABLE);
    Get<Rewards>().Grant(rules::Drop{DROP_TYPE::ITEM, tier.tmplid, 1});
    PushRewards();
}

message::MsgAckRequireRank Arena::Ranks(const message::MsgDoRequireRank&) {
    const ArenaLadder& ladder = Shared<ArenaLadder>();
    message::MsgAckRequireRank reply;
    // Stops at the shorter of the ladder and the configured length, so a short ladder gives a
    // short list.
    for (int32_t rank = 1; rank <= std::min(ladder.Size(), Setup().m_ranksShown); ++rank) {
        const PublicRecord* record = ladder.Describe(ladder.At(rank));
        if (!record) break;  // the list has no gaps
        reply.rankMap[rank] = {.id = record->m_id,
                               .name = record->m_name,
                               .headid = record->m_headId,
                               .fightpower = record->m_power,
                               .rank = rank,
                               .level = record->m_level};
    }
    return reply;
}

void Arena::SeeRecords(const message::MsgDoViewChange&) {
    m_unseen = false;
    PushRecord();
}

void Arena::SpeedUp(const message::MsgDoViewSpeeded&) {
    const int64_t remaining = m_nextStart - Now();
    // Each started minute costs one gold: 1 or 60 seconds cost 1, and 61 seconds cost 2. With no
    // time remaining nothing is spent.
    if (remaining > 0) Get<Wallet>().Spend(CURRENCY_TYPE::GOLD, (remaining + 59) / 60);
    // Brings a future start back to now, which lets Challenge pass its cooldown check, and leaves
    // a past one as it was.
    m_nextStart = std::min(m_nextStart, Now());
    PushRecord();
}

void Arena::Replay(const message::MsgDoCameraInfo& request) {
    const auto found =
        std::ranges::find(m_records, request.m_nReplayID, [](const FightRecord& r) { return r.m_info.cameraid; });
    Check(request.m_nReplayID != 0 && found != m_records.end(), NO_SUCH_RECORD);
    PushAfterReply(message::Decode<message::MsgAckStartCombat>(base::NetData(FromHex(found->m_battle))));
}

// RecordFight comes first because it may move the player's rank, and the new opponents pushed at
// the end are picked around that rank. A slot without a score template pays a score of 0.
rules::Drops Arena::Won(int32_t slot) {
    RecordFight(true);
    const rules::ScoreTmpl* score = base::Find(Templates().m_tScoreTmplMap, slot);
    rules::Drops paid = Get<Rewards>().Grant(
        rules::Drops{{DROP_TYPE::CURRENCY, static_cast<int32_t>(CURRENCY_TYPE::SCORE), score ? score->winreward : 0}});
    Push(Opponents({}));
    return paid;
}

// Keeps the same order as Won, but the score goes straight to the wallet and no drops are
// returned.
void Arena::Lost(int32_t slot) {
    RecordFight(false);
    if (const rules::ScoreTmpl* score = base::Find(Templates().m_tScoreTmplMap, slot))
        Get<Wallet>().Grant(CURRENCY_TYPE::SCORE, score->losereward);
    Push(Opponents({}));
}

void Arena::RecordFight(bool won) {
    ArenaLadder& ladder = Shared<ArenaLadder>();
    const int32_t before = Rank();
    // The ladder is shared, so ranks may have moved since the offer and are read again here. Rank
    // 20 beating rank 15 trades places; beating someone now at rank 25 changes nothing, as the
    // winner would drop.
    if (won && ladder.RankOf(m_target) != 0 && ladder.RankOf(m_target) < before) {
        ladder.Swap(PlayerId(), m_target);
        Touch(m_target);
    }
    if (won) ++m_wins;

    // Takes the battle out and leaves m_battle empty, so it cannot end up in a later record.
    FightRecord fight{.m_battle = std::exchange(m_battle, {})};
    // Rank() is read again after the swap, so rankchange is the number of places gained: from 20
    // to 15 gives 5, and a fight without a swap gives 0.
    fight.m_info = {.cameraid = ladder.NewRecordId(),
                    .result = won ? rules::RESULT_TYPE::WIN : rules::RESULT_TYPE::LOSE,
                    .rankchange = before - Rank(),
                    .targetid = m_target,
                    .time = Now()};
    // The opponent's details are copied, so the record keeps showing them as they were at this
    // fight. Without a ladder record they stay at their defaults.
    if (const PublicRecord* record = ladder.Describe(m_target)) {
        fight.m_info.headid = record->m_headId;
        fight.m_info.name = record->m_name;
        fight.m_info.level = record->m_level;
        fight.m_info.power = record->m_power;
    }
    m_records.push_back(std::move(fight));
    // The oldest record stands first: with a limit of 10, the eleventh fight pushes out the first.
    if (std::ssize(m_records) > Setup().m_records) m_records.erase(m_records.begin());
    m_unseen = true;
    // Cleared only now, since the swap and the record above both need it.
    m_target = 0;

    PushRecord();
    PushRewards();
    PushFights();
}

int32_t Arena::Terrain() const {
    // The first day counted was a Thursday.
    const int64_t weekday = (Get<PlayerParams>().Today() + 3) % 7;
    // Day 4 gives (4 + 3) % 7 = 0, so the terrains run from Monday at index 0 to Sunday at 6. The
    // table needs all seven, as at() throws for a missing one.
    return Setup().m_terrains.at(static_cast<size_t>(weekday));
}

int32_t Arena::Rank() const {
    return Shared<ArenaLadder>().RankOf(PlayerId());
}

// Sends the whole challenge state as of this moment. CANCHALLENGE speaks of the cooldown alone, so
// it is sent even when m_left is 0.
void Arena::PushRecord() {
    Push(message::MsgAckInfoChallenge{
        .challengeInfo = {
            .challengefield = Terrain(),
            .m_nPlayerId = PlayerId(),
            .lastchaltime = m_left,
            .lastchalbuytime = m_bought,
            .nextstarttime = m_nextStart,
            .challengestat = Now() < m_nextStart ? CHALLENGE_TYPE::COLDING : CHALLENGE_TYPE::CANCHALLENGE,
            .haschange = m_unseen ? 1 : 0,
            .curserialwin = m_wins,
            .rank = Rank(),
        }});
}

void Arena::PushRewards() {
    message::MsgAckInfoReward push;
    // Tiers are looked up here by map key, while Claim stores tier.win, so the two must agree. For
    // a tier of 5 wins, 4 wins give NOTFINISH, 5 give NOTRECEIVE, and a claim gives RECEIVED.
    for (const auto& [win, tier] : Templates().m_tWinRewardMap) {
        const REWARD_TYPE stat = m_claimed.contains(win) ? REWARD_TYPE::RECEIVED
                                 : m_wins >= win         ? REWARD_TYPE::NOTRECEIVE
                                                         : REWARD_TYPE::NOTFINISH;
        push.rewardInfoMap[win] = {win, stat};
    }
    Push(push);
}

// Sends the summaries without the battles; the client asks for one through Replay with its
// cameraid.
void Arena::PushFights() {
    message::MsgAckInfoCamera push;
    for (const FightRecord& fight : m_records) push.cameraMap.push_back(fight.m_info);
    Push(push);
}

}  // namespace server
