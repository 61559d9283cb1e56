/*
 * Takes the campaign from challenge to reward, first its rules, then the balance of the default
 * content. A challenge sends the start of a battle, and a report settles it, pays for a win and
 * opens the way to later stages. The balance tests simulate the same start between the two steps
 * to measure the odds, while the result they report is fixed beforehand. A stage tag carries its
 * city key above the low byte: 0x10102 is stage 2 of city 0x101.
 */
#include "server/features/campaign.h"

#include "base/log.h"
#include "base/script_error.h"
#include "message/combat.h"
#include "message/drawranger.h"
#include "message/lineup.h"
#include "message/upgrade.h"
#include "rules/combat/simulator.h"
#include "server/features/campaign_tables.h"
#include "server/features/items.h"
#include "server/features/legion.h"
#include "server/features/rangers.h"
#include "server/features/wallet.h"
#include "server/test_player.h"

namespace {

using namespace message;
using namespace server;
using rules::RESULT_TYPE;
using testing::ElementsAre;

// Turns the campaign's requests into calls that return the server's code, with 0 for accepted. Win
// returns nothing and checks both of its steps itself.
class Campaigner : public test::TestPlayer {
public:
    using TestPlayer::TestPlayer;

    int32_t Challenge(int32_t stageTag) { return Ask(MsgDoChapterChlg{.m_nStageTag = stageTag}); }
    int32_t Report(RESULT_TYPE result, int32_t rounds = 7) {
        return Ask(MsgDoCombatEnd{.m_nResult = result, .m_nRounds = rounds});
    }
    // A failed assertion leaves only this method, so the calling test still runs on.
    void Win(int32_t stageTag, int32_t rounds = 7) {
        ASSERT_EQ(Challenge(stageTag), 0);
        ASSERT_EQ(Report(RESULT_TYPE::WIN, rounds), 0);
    }
    int32_t Sweep(int32_t cityKey, int32_t times) {
        return Ask(MsgDoChapterWipeOut{.m_nCityKey = cityKey, .m_nTimes = times});
    }
    int32_t Balance(CURRENCY_TYPE type) const { return Get<Wallet>().Balance(type); }
};

TEST(StandInCampaign, AWinPaysOnceAndARepeatedReportGetsTheSameAnswer) {
    Campaigner player;
    // No battle has been started, so there is none to settle.
    EXPECT_EQ(player.Report(RESULT_TYPE::WIN), 0x1401);
    ASSERT_EQ(player.Challenge(0x10101), 0);
    EXPECT_EQ(player.SentTypes().back(), MSG_TAG::COMBAT_STARTCOMBAT);
    EXPECT_EQ(player.Balance(CURRENCY_TYPE::ENERGY), 94);

    // The started battle has to outlast a login, or the report would be refused like the one
    // above.
    player.Relogin();
    ASSERT_EQ(player.Report(RESULT_TYPE::WIN), 0);
    EXPECT_THAT(player.Sent<MsgAckChapterInfo>().m_Progress, ElementsAre(0x10101));
    // Kept as bytes, so that the later comparison covers the whole encoded message.
    const auto answer = Encode(player.Sent<MsgAckCombatEnd>()).Bytes();

    player.Relogin();
    // Claims a loss on purpose: the answer to the first report comes back unchanged, and the
    // coins, items and level below are those of a single win.
    ASSERT_EQ(player.Report(RESULT_TYPE::LOSE), 0);
    EXPECT_EQ(Encode(player.Sent<MsgAckCombatEnd>()).Bytes(), answer);
    EXPECT_EQ(player.Balance(CURRENCY_TYPE::COIN), 5300);
    EXPECT_EQ(player.Get<Items>().Count(1001), 3);
    EXPECT_EQ(player.Get<Legion>().Level(), 2);
}

TEST(StandInCampaign, ALossPaysNothingAndCannotBeTurnedIntoAWin) {
    Campaigner player;
    ASSERT_EQ(player.Challenge(0x10101), 0);
    // The first report settles the battle, so the win claimed afterwards is accepted but brings no
    // reward, and the next stage stays closed.
    for (const RESULT_TYPE result : {RESULT_TYPE::LOSE, RESULT_TYPE::WIN}) {
        EXPECT_EQ(player.Report(result), 0);
        EXPECT_TRUE(player.Sent<MsgAckCombatEnd>().m_tRewards.empty());
    }
    EXPECT_EQ(player.Challenge(0x10102), 0x1802);
}

TEST(StandInCampaign, RefusesWhatIsOutOfReach) {
    Campaigner player;
    for (const auto& [stageTag, refusal] :
         {std::pair{0x10103, 0x1801}, {-1, 0x1801}, {0x10201, 0x1802}, {0x26601, 0x1802}, {0x26501, 0x1803}})
        EXPECT_EQ(player.Challenge(stageTag), refusal) << std::hex << stageTag;
    EXPECT_EQ(player.Sweep(0x101, 1), 0x1805);

    Campaigner veteran(Profile::Veteran);
    EXPECT_EQ(veteran.Sweep(0x101, 0), BAD_REQUEST.m_code);
    // One run of this city costs 6 energy, so 17 runs need 102. The 96 at hand would pay for
    // exactly 16, and the refusal takes none of it.
    EXPECT_EQ(veteran.Sweep(0x101, 17), NOT_ENOUGH_ENERGY.m_code);
    EXPECT_EQ(veteran.Balance(CURRENCY_TYPE::ENERGY), 96);
}

TEST(StandInCampaign, StarsRiseWithSpeedAndEachIsPaidOnce) {
    Campaigner player;
    const MsgDoGetStarReward claim{.m_nCityKey = 0x101};
    // Even a win in one round earns no star while the city's second stage is unwon.
    player.Win(0x10101, 1);
    EXPECT_EQ(player.Ask(claim), 0x1806);

    player.Win(0x10102, 7);
    ASSERT_EQ(player.Ask(claim), 0);
    EXPECT_THAT(player.Sent<MsgAckGetStarReward>().m_dropList, ElementsAre(rules::CityDrop{1, 2003, 5}));
    EXPECT_EQ(player.Ask(claim), 0x1806);

    // Four rounds raise the city from one star to three, and the slower win after it takes none
    // away. The claim pays the tiers above the one already paid, 2 and 3, hence two drops.
    player.Win(0x10102, 4);
    player.Win(0x10102, 9);
    ASSERT_EQ(player.Ask(claim), 0);
    EXPECT_EQ(player.Sent<MsgAckGetStarReward>().m_preStar, 1);
    EXPECT_EQ(player.Sent<MsgAckGetStarReward>().m_dropList.size(), 2u);
    EXPECT_EQ(player.Sent<MsgAckChallengeStarInfo>().m_tStarInfo.at(0x101).m_nGetStar, 3);
}

TEST(StandInCampaign, AWipeOutPaysWhatItLists) {
    Campaigner player;
    player.Win(0x10101);
    player.Win(0x10102);
    const int32_t energy = player.Balance(CURRENCY_TYPE::ENERGY);
    // Holds the counts from before the sweep; the listed drops are added to them and must give
    // what the player owns afterwards.
    std::map<int32_t, int64_t> owned;
    for (const int32_t item : {1001, 1101, 2003, 4021}) owned[item] = player.Get<Items>().Count(item);

    ASSERT_EQ(player.Sweep(0x101, 5), 0);
    const rules::SweepDrops sweeps = player.Sent<MsgAckChapterWipeOut>().m_dropItemList;
    // Runs are numbered from 1, and drops of type 1 are items. One outside the four counted above
    // makes at() throw, so it cannot go unnoticed.
    for (int32_t number = 1; number <= 5; ++number)
        for (const rules::CityDrop& drop : sweeps.at(number))
            if (drop.m_nType == 1) owned.at(drop.m_nId) += drop.m_nValue;
    for (const auto& [item, count] : owned) EXPECT_EQ(player.Get<Items>().Count(item), count) << item;
    // A run pays 400 coins: 5700 + 2000 = 7700.
    EXPECT_EQ(player.Balance(CURRENCY_TYPE::COIN), 5700 + 5 * 400);
    EXPECT_EQ(player.Balance(CURRENCY_TYPE::ENERGY), energy - 5 * 6);
}

TEST(StandInCampaign, TriesRunOutAndComeBackTheNextDay) {
    Campaigner player(Profile::Veteran);
    // A try counts from the challenge on, so no report is needed, and an unreported battle does
    // not block the next one.
    for (int fight = 0; fight < 4; ++fight) ASSERT_EQ(player.Challenge(0x26502), 0);
    EXPECT_EQ(player.Sent<MsgAckChallengeTimes>().m_tChallengeTimes.at(0x26502), 4);
    EXPECT_EQ(player.Challenge(0x26502), 0x1804);

    player.m_now += 24 * 3600;
    player.Relogin();
    EXPECT_EQ(player.Sent<MsgAckChallengeTimes>().m_tChallengeTimes.at(0x26502), 0);
    EXPECT_EQ(player.Challenge(0x26502), 0);
}

TEST(DefaultCampaign, EveryStageHasItsEnemiesAndEveryRewardExists) {
    const auto pack = base::DefaultContentDir();
    const auto chapters = rules::LoadChapterTemplates(pack);
    const auto items = rules::LoadItemTemplates(pack);
    const auto rangers = rules::LoadRangerTemplates(pack);
    const CampaignSetup setup = LoadCampaignSetup(pack);
    for (const auto& [key, city] : chapters.m_ChapterTmplMap) {
        for (const auto& [index, stage] : city.m_tStages) {
            SCOPED_TRACE(stage.m_sName);
            for (const auto& reward : stage.m_tRewards) EXPECT_TRUE(items.GetItemTmpl(reward.m_nItem.value()));
            // The head shown for a stage must belong to one of its enemies. A stage without a
            // setup makes at() throw.
            std::vector<int32_t> heads;
            for (const StageEnemy& enemy : setup.m_stages.at(stage.m_nID).m_enemies)
                heads.push_back(base::Require(rangers.GetRangerTmpl(enemy.m_tmplId), "enemy").m_nHeadID);
            EXPECT_THAT(heads, testing::Contains(stage.m_nHeadID));
        }
    }
    for (const auto& [key, tiers] : chapters.m_tCitystarList) {
        for (const auto& [star, tier] : tiers.m_tCitystar) {
            EXPECT_TRUE(items.GetItemTmpl(tier.m_nItemId)) << tier.m_sDesc;
            // One star has no round limit, so the list of limits begins with two stars: star 3
            // reads index 1, and its description must open with that number.
            if (star == 1) continue;
            EXPECT_THAT(tier.m_sDesc, testing::StartsWith(fmt::format("{}回合", setup.m_starRounds.at(star - 2))));
        }
    }
}

// Sums up SEEDS simulated battles: wins is a count from 0 to SEEDS, rounds the mean length.
struct Odds {
    int wins = 0;
    double rounds = 0;
};

constexpr int SEEDS = 20;

// Of the battle that was just started.
Odds Compute(const Campaigner& player, bool castsSupers) {
    // Loads the content once, at the first call, and serves all later ones.
    static rules::Simulator simulator(base::DefaultContentDir());
    rules::CombatStart start = player.Sent<MsgAckStartCombat>().m_start;
    // A position is the slot times 16 plus the side, 0 for attackers: 0x50 is slot 5 of the
    // player, 0x31 slot 3 of the enemy. Without supers the player's units keep only their first
    // skill.
    for (rules::UnitInfo& unit : start.m_tUnitRecords)
        if (!castsSupers && unit.m_nPos % 16 == 0) unit.m_tKungfus.resize(1);
    // Remembered so that the quieter level lasts only for the simulated battles.
    const base::LogLevel logLevel = base::GetLogLevel();
    base::SetLogLevel(base::LogLevel::ErrorsOnly);
    Odds odds;
    // Fixed seeds replace the one the server chose, so the odds do not vary between test runs.
    for (int seed = 1; seed <= SEEDS; ++seed) {
        start.m_fieldPolicy.m_nRandSeed = seed;
        const auto field = simulator.Compute(start);
        odds.wins += field->Record().m_nResult == RESULT_TYPE::WIN;
        // Each battle adds its share of the mean: 5 rounds add 0.25. The double keeps the division
        // from dropping fractions.
        odds.rounds += field->m_nRound / double{SEEDS};
    }
    base::SetLogLevel(logLevel);
    return odds;
}

// Demands a win with all seeds, in three to six rounds on average. Compute reads the start sent by
// the challenge; the win is reported afterwards whatever the odds, so that the next stage opens.
void ExpectAPleasantWin(Campaigner& player, int32_t stageTag, bool castsSupers) {
    SCOPED_TRACE(fmt::format("stage {:x}", stageTag));
    ASSERT_EQ(player.Challenge(stageTag), 0);
    const Odds odds = Compute(player, castsSupers);
    EXPECT_EQ(odds.wins, SEEDS);
    EXPECT_GE(odds.rounds, 3);
    EXPECT_LE(odds.rounds, 6);
    player.Report(RESULT_TYPE::WIN);
}

// The bar drops as the cities go on: the first two must be won with all seeds, in the third a
// single winning seed is enough, and 0x10402 must be lost with all of them.
TEST(DefaultCampaign, TheStartingRangerWinsThreeCitiesAloneButNotFour) {
    Campaigner player;
    for (const int32_t stageTag : {0x10101, 0x10102}) ExpectAPleasantWin(player, stageTag, false);
    for (const int32_t stageTag : {0x10201, 0x10202, 0x10203}) ExpectAPleasantWin(player, stageTag, true);
    for (const int32_t stageTag : {0x10301, 0x10302, 0x10303}) {
        ASSERT_EQ(player.Challenge(stageTag), 0);
        EXPECT_GT(Compute(player, true).wins, 0) << std::hex << stageTag;
        player.Report(RESULT_TYPE::WIN);
    }
    // Passed without measuring its odds, only to reach 0x10402.
    player.Win(0x10401);
    ASSERT_EQ(player.Challenge(0x10402), 0);
    EXPECT_EQ(Compute(player, true).wins, 0);
}

// A new player who casts no super by hand, but puts into the lineup the ranger that the tutorial's first draw brings
// and every ranger who joins, composes 张飞 once his souls are complete, nearly always wins cities 3 and 4.
TEST(DefaultCampaign, ANewPlayerWhoFillsTheLineupWinsFourCities) {
    Campaigner player;
    // Expects 0, so by then the hero must be owned and the position open.
    const auto putOn = [&](int32_t hero, int32_t pos) {
        ASSERT_EQ(player.Ask(MsgDoSaveLineup{.m_nRangerID = player.Get<Rangers>().IdOfHero(hero),
                                             .m_nOperation = rules::LINEUP_OPERATION::PUT_ON,
                                             .m_nPos = pos}),
                  0);
    };
    const auto winMostly = [&](int32_t stageTag) {
        SCOPED_TRACE(fmt::format("stage {:x}", stageTag));
        ASSERT_EQ(player.Challenge(stageTag), 0);
        // 20 * 4 / 5 = 16 wins are enough.
        EXPECT_GE(Compute(player, false).wins, SEEDS * 4 / 5);
        player.Report(RESULT_TYPE::WIN);
    };
    const auto claimChest = [&](int32_t cityKey) {
        ASSERT_EQ(player.Ask(MsgDoGetStarReward{.m_nCityKey = cityKey}), 0);
    };

    for (const int32_t stageTag : {0x10101, 0x10102}) player.Win(stageTag);
    claimChest(0x101);
    for (const int32_t stageTag : {0x10201, 0x10202, 0x10203}) player.Win(stageTag);
    claimChest(0x102);
    winMostly(0x10301);
    ASSERT_EQ(player.Ask(MsgDoDrawRanger{.m_nPackID = 2, .m_nDrawType = 1}), 0);
    ASSERT_TRUE(player.Get<Rangers>().OwnsHero(12));
    // These two must still join before they are put on further down; owning one already would make
    // the odds measured until then too good.
    EXPECT_FALSE(player.Get<Rangers>().OwnsHero(24) || player.Get<Rangers>().OwnsHero(2));
    putOn(12, 4);
    winMostly(0x10302);
    winMostly(0x10303);
    claimChest(0x103);

    // Template 103 is hero 3, put on right after. The chest of city 0x103 is claimed before this.
    ASSERT_EQ(player.Ask(MsgDoComposeRanger{.m_nTmplID = 103}), 0);
    putOn(3, 2);
    winMostly(0x10401);
    putOn(24, 6);
    winMostly(0x10402);
    winMostly(0x10403);
    putOn(2, 1);
    winMostly(0x10404);
}

TEST(DefaultCampaign, TheVeteranHasStagesToWinAndOneToLose) {
    Campaigner player(Profile::Veteran);
    {
        // 下邳 is tuned for a new player at about level 22, whom 洛阳 has taught to grow: the veteran walks through it.
        ASSERT_EQ(player.Challenge(0x10602), 0);
        EXPECT_EQ(Compute(player, true).wins, SEEDS);
        player.Report(RESULT_TYPE::WIN);
    }
    ExpectAPleasantWin(player, 0x26502, true);

    // Fills the last free position: the veteran's five rangers, hero 7 and six enemies make the 12
    // units counted below.
    ASSERT_EQ(player.Ask(MsgDoSaveLineup{.m_nRangerID = player.Get<Rangers>().IdOfHero(7),
                                         .m_nOperation = rules::LINEUP_OPERATION::PUT_ON,
                                         .m_nPos = 3}),
              0);
    ASSERT_EQ(player.Challenge(0x10602), 0);
    EXPECT_EQ(player.Sent<MsgAckStartCombat>().m_start.m_tUnitRecords.size(), 12u);
    // The battle started just before stays unreported; Compute works on the start this challenge
    // sends.
    ASSERT_EQ(player.Challenge(0x3C903), 0);
    EXPECT_EQ(Compute(player, true).wins, 0);
}

TEST(DefaultCampaign, ARangerBringsItsTalentsAndLearnedSkills) {
    Campaigner player(Profile::Veteran);
    ASSERT_EQ(player.Challenge(0x10101), 0);
    // Collects the ids from both the skills and the buffs of the unit at 5 * 16, the player's
    // position 5.
    std::vector<int32_t> skills;
    const rules::CombatStart start = player.Sent<MsgAckStartCombat>().m_start;
    for (const rules::UnitInfo& unit : start.m_tUnitRecords)
        for (const auto* list : {&unit.m_tKungfus, &unit.m_tBuffs})
            for (const rules::TmplLevel& skill : *list)
                if (unit.m_nPos == 5 * 16) skills.push_back(skill.nTmplId);
    // The order is free, but a missing, additional or repeated id fails.
    EXPECT_THAT(skills, testing::UnorderedElementsAre(2, 101, 201, 301, 304));
}

}  // namespace
