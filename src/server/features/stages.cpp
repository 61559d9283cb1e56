/*
 * Handles a player's stage fights, city sweeps and star chests, and works out their pay. A fight
 * is paid in two steps: Challenge charges for it and starts the battle, and PayWin runs from the
 * hook on Battles once it is won. A sweep skips the battle, so WipeOut charges, rolls and grants
 * within one request. Loot is gathered as Drops, merged by AddUp where kinds may repeat, and
 * handed to Rewards. Progress, tries and stars live in Campaign; this class holds no state of its
 * own.
 */
#include "server/features/stages.h"

#include <algorithm>

#include "server/features/battles.h"
#include "server/features/campaign.h"
#include "server/features/legion.h"
#include "server/features/rewards.h"
#include "server/features/wallet.h"

namespace server {
namespace {

using rules::COMBAT_SOURCE;
using rules::DROP_TYPE;
using rules::Drops;

constexpr Result NO_SUCH_STAGE{0x1801};
constexpr Result STAGE_NOT_REACHED{0x1802};
constexpr Result LEVEL_TOO_LOW{0x1803};
constexpr Result CITY_NOT_PASSED{0x1805};
constexpr Result CHEST_EMPTY{0x1806};

constexpr int32_t MAX_SWEEPS = 99;

// An absent item id or amount becomes 0.
rules::Drop DropOf(const rules::RewardTmpl& reward) {
    return {DROP_TYPE::ITEM, reward.m_nItem.value_or(0), reward.m_nItemValue.value_or(0)};
}

std::vector<rules::CityDrop> AsCityDrops(const Drops& drops) {
    std::vector<rules::CityDrop> cityDrops;
    for (const rules::Drop& drop : drops)
        cityDrops.push_back({static_cast<int32_t>(drop.m_nType), drop.m_nID, drop.m_nAmount});
    return cityDrops;
}

// Drops of one kind become one.
void AddUp(Drops& total, const Drops& more) {
    // With 50 of a currency in the total, 30 more of it make one entry of 80, while a kind not yet
    // there is appended. The type counts as well as the id, since ids of different types may
    // coincide.
    for (const rules::Drop& drop : more) {
        const auto isAlike = [&](const rules::Drop& kept) {
            return kept.m_nType == drop.m_nType && kept.m_nID == drop.m_nID;
        };
        if (const auto alike = std::ranges::find_if(total, isAlike); alike != total.end()) {
            alike->m_nAmount += drop.m_nAmount;
        } else {
            total.push_back(drop);
        }
    }
}

}  // namespace

Stages::Stages(Player& player) : Feature(player) {
    On(&Stages::Challenge);
    On(&Stages::WipeOut);
    On(&Stages::OpenChest);
    // The tag is the stage id that Challenge hands to Start; PayWin looks the stage up by it
    // again.
    Get<Battles>().OnWin(COMBAT_SOURCE::CHAPTER, [this](int32_t tag, int32_t rounds) { return PayWin(tag, rounds); });
}

void Stages::Challenge(const message::MsgDoChapterChlg& request) {
    const auto& stage = Found(Get<Campaign>().Templates().GetStageTmpl(request.m_nStageTag), NO_SUCH_STAGE);
    Check(Get<Campaign>().IsReached(stage), STAGE_NOT_REACHED);
    // Tries and energy are taken before the battle starts, so PayWin has nothing left to charge.
    Admit(stage, 1);

    const StageSetup& setup = SetupOf(stage);
    CombatBuilder builder = Get<Battles>().Muster(COMBAT_SOURCE::CHAPTER, rules::TERRAIN_TYPE{stage.m_nTerrain});
    for (const auto& [pos, tmplId] : setup.m_enemies)
        builder.AddTemplate(rules::TEAM_TYPE::DEFENCE, pos, tmplId, setup.m_level, setup.m_might, setup.m_toughness);
    Get<Battles>().Start(builder.m_start, COMBAT_SOURCE::CHAPTER, stage.m_nID);
}

message::MsgAckChapterWipeOut Stages::WipeOut(const message::MsgDoChapterWipeOut& request) {
    const auto& city = Found(Get<Campaign>().Templates().GetCityTmpl(request.m_nCityKey), NO_SUCH_STAGE);
    // Stages are keyed by their place from 1, so the count is also the key of the last one. That
    // stage sets the energy, experience and coins of each sweep.
    const auto& last = Found(base::Find(city.m_tStages, city.StageCount()), NO_SUCH_STAGE);
    Check(request.m_nTimes >= 1 && request.m_nTimes <= MAX_SWEEPS, BAD_REQUEST);
    Check(Get<Campaign>().IsPassed(city), CITY_NOT_PASSED);
    // All sweeps are charged at once, before anything is rolled.
    Admit(last, request.m_nTimes);

    message::MsgAckChapterWipeOut reply;
    Drops total;
    for (int32_t sweep = 1; sweep <= request.m_nTimes; ++sweep) {
        Drops drops = SweepLoot(city);
        // A sweep earns at the repeat rate, never as a first win.
        AddUp(drops, Earnings(last, false));
        reply.m_dropItemList[sweep] = AsCityDrops(drops);
        AddUp(total, drops);
    }
    // The reply lists each sweep under its number from 1, but the player receives the merged total
    // in a single grant.
    Get<Rewards>().Grant(total);
    return reply;
}

message::MsgAckGetStarReward Stages::OpenChest(const message::MsgDoGetStarReward& request) {
    const rules::ChapterStarReward stars = Get<Campaign>().Stars(request.m_nCityKey);
    Check(stars.IsClaimable(), CHEST_EMPTY);
    const auto& tiers = Found(base::Find(Get<Campaign>().Templates().m_tCitystarList, request.m_nCityKey), CHEST_EMPTY);

    Drops drops;
    // Pays the tiers above the stars already paid for, up to those earned: with 1 paid and 3
    // earned, tiers 2 and 3.
    for (const auto& [star, tier] : tiers.m_tCitystar)
        if (star > stars.m_nGetStar && star <= stars.m_nStar)
            drops.push_back({DROP_TYPE::ITEM, tier.m_nItemId, tier.m_nRewardNum});
    Get<Campaign>().MarkChestPaid(request.m_nCityKey);
    // `stars` is a copy taken before the chest was marked, so the reply still carries the earlier
    // paid count.
    return {.m_preStar = stars.m_nGetStar, .m_dropList = AsCityDrops(Get<Rewards>().Grant(drops))};
}

void Stages::Admit(const rules::StageTmpl& stage, int32_t fights) {
    Check(Get<Legion>().Level() >= stage.m_tCity->m_nLevelLimit, LEVEL_TOO_LOW);
    Get<Campaign>().UseTries(stage, fights);
    // Widened to 64 bits before multiplying, so that many fights cannot overflow the price.
    Get<Wallet>().Spend(CURRENCY_TYPE::ENERGY, int64_t{stage.m_nCredential} * fights);
}

Drops Stages::PayWin(int32_t stageTag, int32_t rounds) {
    Campaign& campaign = Get<Campaign>();
    const auto& stage = Found(campaign.Templates().GetStageTmpl(stageTag), NO_SUCH_STAGE);
    // Must be read before Clear records the win, or no win would count as the first.
    const bool isFirstWin = !campaign.IsCleared(stage);
    campaign.Clear(stage);

    const rules::CityTmpl& city = *stage.m_tCity;
    // Stars are earned only at a city's last stage, and only where the city has a star list.
    if (stage.m_nIndex == city.StageCount() && campaign.Templates().m_tCitystarList.contains(city.Key())) {
        // One star for winning, and one for each round limit that was kept: with limits of 5 and
        // 10, a win in 7 rounds earns 2.
        const auto speedStars =
            std::ranges::count_if(Setup().m_starRounds, [&](int32_t most) { return rounds <= most; });
        campaign.EarnStars(city.Key(), 1 + static_cast<int32_t>(speedStars));
    }

    Drops drops = WinLoot(stage, isFirstWin);
    AddUp(drops, Earnings(stage, isFirstWin));
    return Get<Rewards>().Grant(drops);
}

const StageSetup& Stages::SetupOf(const rules::StageTmpl& stage) const {
    return Found(base::Find(Setup().m_stages, stage.m_nID), NO_SUCH_STAGE);
}

Drops Stages::Earnings(const rules::StageTmpl& stage, bool isFirstWin) const {
    const StageSetup& setup = SetupOf(stage);
    // Whole percentages, rounded down. With 250 experience and a repeat share of 50, a repeat
    // gives 125; a ranger share of 30 then takes 37 from the reduced figure. Coins are the same
    // for first and repeat wins.
    const int32_t exp = isFirstWin ? setup.m_exp : setup.m_exp * Setup().m_repeatExpShare / 100;
    return {{DROP_TYPE::RANGER_EXP, 0, exp * Setup().m_rangerExpShare / 100},
            {DROP_TYPE::PLAYER_EXP, 0, exp},
            {DROP_TYPE::CURRENCY, static_cast<int32_t>(CURRENCY_TYPE::COIN), setup.m_coin}};
}

Drops Stages::WinLoot(const rules::StageTmpl& stage, bool isFirstWin) const {
    Drops loot;
    // A recruit of 0 means that the stage has none.
    if (isFirstWin && SetupOf(stage).m_recruit != 0) loot.push_back({DROP_TYPE::RANGER, SetupOf(stage).m_recruit, 1});
    // A first win pays every reward without a roll. Later each reward rolls by itself, so a repeat
    // may give several or none.
    for (const rules::RewardTmpl& reward : stage.m_tRewards)
        if (isFirstWin || Random().Draw(1, 100) <= Setup().m_repeatItemChance) loot.push_back(DropOf(reward));
    return loot;
}

Drops Stages::SweepLoot(const rules::CityTmpl& city) const {
    // Rewards listed by several stages enter the pool several times and are drawn that much more
    // often.
    Drops pool;
    for (const auto& [index, stage] : city.m_tStages)
        for (const rules::RewardTmpl& reward : stage.m_tRewards) pool.push_back(DropOf(reward));
    Drops loot;
    // Draws put nothing aside, so one reward can come up again and its amounts add up. An empty
    // pool ends the loop before a draw from an empty range.
    for (int32_t draw = 0; draw < Setup().m_sweepDraws && !pool.empty(); ++draw)
        AddUp(loot, {pool[Random().Draw(1, std::ssize(pool)) - 1]});
    return loot;
}

}  // namespace server
