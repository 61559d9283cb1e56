/*
 * Checks what time, spending and experience do to a new player's energy, gold, level and name. The
 * fixture is itself the test player, so the tests call Ask, Edit and Relogin directly. Regrowth
 * and daily counts are worked out from m_now, which the tests move by hand, and a Relogin shows
 * what was saved.
 */
#include "server/features/legion.h"
#include "server/features/player_params.h"
#include "server/features/wallet.h"
#include "test_player.h"

namespace server {
namespace {

using namespace message;
using enum CURRENCY_TYPE;

constexpr int PERIOD = 300;
constexpr int DAY = 86400;

struct Economy : testing::Test, test::TestPlayer {
    int32_t Balance(CURRENCY_TYPE type) const { return Get<Wallet>().Balance(type); }
    int64_t EnergyDue() const { return Get<PlayerParams>().Long(rules::NEXT_ENERGY_TIME); }

    void Pass(int64_t seconds) {
        // Moving the clock does nothing by itself; the empty edit gives the server a turn to
        // settle what fell due and to push it.
        m_now += seconds;
        Edit([] {});
    }
};

TEST_F(Economy, EnergyRegrowsToTheCapAndItsWaitBeginsWhenItIsSpent) {
    // 700 seconds hold two whole periods, so energy goes from 100 to 102, and the 100 seconds left
    // over make the next point due in 200.
    Pass(2 * PERIOD + 100);
    EXPECT_EQ(Sent<MsgAckCurrencyPushInfo>().m_tCurrency, (rules::Balances{{ENERGY, 102}}));
    EXPECT_EQ(EnergyDue(), m_now + 200);

    m_now += DAY;
    Relogin();
    EXPECT_EQ(Balance(ENERGY), 120);

    // The full day ends 107 seconds into a period counted from the start, so a wait that had kept
    // running while energy was full would bring a point after 193 seconds. None comes within 299,
    // so the wait starts at the spending.
    Pass(DAY + 7);
    Edit([this] { Get<Wallet>().Spend(ENERGY, 6); });
    Pass(PERIOD - 1);
    EXPECT_EQ(Balance(ENERGY), 114);
    EXPECT_EQ(EnergyDue(), m_now + 1);
}

TEST_F(Economy, EnergyIsSoldAtRisingPricesAFewTimesADay) {
    EXPECT_EQ(Ask(MsgDoBuyEnergy{}), 0);
    EXPECT_EQ(Ask(MsgDoBuyEnergy{}), 0);
    Relogin();
    EXPECT_EQ(Ask(MsgDoBuyEnergy{}), NO_ENERGY_PURCHASE_LEFT.m_code);
    // The prices are 20 and 40, and bought energy may pass the cap of 120.
    EXPECT_EQ(std::pair(Balance(GOLD), Balance(ENERGY)), std::pair(300 - 20 - 40, 220));

    Pass(DAY);
    EXPECT_EQ(Sent<MsgPushPlayerParam>().m_tParamMap.at(rules::ENERGY_BOUGHT_TODAY), 0);
    // Of the 240 gold left this leaves 19, one short of the first price.
    Edit([this] { Get<Wallet>().Spend(GOLD, 221); });
    EXPECT_EQ(Ask(MsgDoBuyEnergy{}), NOT_ENOUGH_GOLD.m_code);
    EXPECT_EQ(Balance(ENERGY), 220);
}

TEST_F(Economy, ExperienceCarriesOverLevelsBringsEnergyAndEndsAtTheTop) {
    // Level 1 takes 32 and level 2 takes 68, so 5 remain at level 3.
    Edit([this] { Get<Legion>().AddExp(32 + 68 + 5); });
    const rules::PlayerInfo info = Sent<MsgAckPlayerBriefInfo>().m_BriefInfo;
    EXPECT_EQ(std::tuple(info.m_nLevel, info.m_nExp, Balance(ENERGY)), std::tuple(3, 5, 120));

    // Added to the 5 already held, this is more than an int32_t can hold; the level must still
    // stop at 40 with no experience left.
    Edit([this] { Get<Legion>().AddExp(INT32_MAX); });
    EXPECT_EQ(std::pair(Get<Legion>().Level(), Get<Legion>().Info().m_nExp), std::pair(40, 0));
}

TEST_F(Economy, OnlyAPrintableNameOfUpTo18BytesIsKept) {
    EXPECT_EQ(Ask(MsgReqSetupRole{.m_sName = "一二三四五六"}), 0);
    // The third name has 19 bytes, as each of the six characters takes three; the last is a
    // three-byte character cut after two.
    for (const char* name : {"", "  ", "一二三四五六7", "a\nb", "\xe4\xb8"}) {
        EXPECT_EQ(Ask(MsgReqSetupRole{.m_sName = name}), BAD_LEGION_NAME.m_code) << name;
    }
    Relogin();
    EXPECT_EQ(Sent<MsgAckPlayerBriefInfo>().m_BriefInfo.m_sName, "一二三四五六");
}

TEST_F(Economy, ANameThatDrawsNothingOrTurnsTheTextAroundItIsRefused) {
    const std::pair<const char*, bool> cases[] = {
        {"\u200B", false},              // a zero-width space
        {"\u00A0\u00A0", false},        // no-break spaces
        {"\u3000\u3000\u3000", false},  // ideographic spaces
        {"\u3164", false},              // the Hangul filler, a letter that draws nothing
        {"\u2028", false},              // a line separator
        {"   ", false},
        {"赵\u202E云龙", false},      // an override in a real name
        {"\u2067子龙\u2069", false},  // an isolate
        {"a b c", true},
        {"\u200B赵云", true},  // one letter is enough
        {"常山赵子龙", true},
    };
    // Invisible characters are let through beside one visible letter, but a direction control is
    // refused even inside a real name.
    for (const auto& [name, isKept] : cases) {
        EXPECT_EQ(Ask(MsgReqSetupRole{.m_sName = name}), isKept ? 0 : BAD_LEGION_NAME.m_code) << name;
    }
}

}  // namespace
}  // namespace server
