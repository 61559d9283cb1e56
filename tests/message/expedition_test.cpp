/*
 * Fixes the bytes of the expedition messages, above all of the records that can end early. There a
 * leading type or id decides whether the remaining fields follow, so a decoder that read them
 * regardless would take bytes of the next record.
 */
#include "message/expedition.h"

#include "support/wire_bytes.h"

namespace {

using namespace message;
using test::DecodeHex;
using test::ExpectBytes;

TEST(ExpeditionMessages, TravelAsTheseBytes) {
    ExpectBytes(MsgDoExpeditionTrig{.m_nPoint = 4}, "003d0000 04000000");
    ExpectBytes(MsgDoExpeditionReset{}, "013d0000");
    ExpectBytes(MsgDoExpeditionLineup{}, "053d0000 00000000");  // an empty lineup is the count alone
    ExpectBytes(MsgDoExpeditionLineup{.m_tLineup = {{3, 7}}}, "053d0000 01000000 03000000 0700000000000000");

    ExpectBytes(MsgAckExpeditionTrig{.list = {.type = 2, .coin = 500, .hero = 3, .tmpl = 1001, .num = 2}},
                "003d0000 00000000 02000000 f4010000 03000000 e9030000 02000000");
    // Type 1 is followed by nothing, while type 2 above brings coin, hero, tmpl and num.
    ExpectBytes(MsgAckExpeditionTrig{.list = {.type = 1}}, "003d0000 00000000 01000000");
    ExpectBytes(MsgAckExpeditionInfo{.info = {10001, 6, 1, 9}},
                "023d0000 00000000 1127000000000000 06000000 01000000 09000000");
    // An id of 0 ends the body after eight bytes, in the next push too.
    ExpectBytes(MsgAckExpeditionInfo{}, "023d0000 00000000 0000000000000000");
    ExpectBytes(MsgAckExpeditionEnemy{}, "043d0000 00000000 0000000000000000");
    MsgAckExpeditionEnemy enemy{.expeditionId = 5, .enemy = {.m_sName = "a", .m_nLevel = 9, .m_nHeadId = 2}};
    // The map key 4 is not sent apart: the wire has just the three numbers of the record, 301
    // being 2d010000.
    enemy.enemy.m_tMonsterMap[4] = {301, 4, 0};
    ExpectBytes(enemy,
                "043d0000 00000000 0500000000000000 01000000 61 09000000 02000000 01000000 2d010000 04000000 "
                "00000000");
}

TEST(ExpeditionMessages, ARangerOfIdZeroTakesEightBytesAndIsLeftOut) {
    const auto push = DecodeHex<MsgAckExpeditionRanger>(
        "033d0000 00000000 02000000 0000000000000000 0700000000000000 02000000 64000000 01000000");
    ASSERT_EQ(push.rangers.size(), 1u);
    EXPECT_EQ(push.rangers[0].m_nRangerId, 7);
    EXPECT_EQ(push.rangers[0].m_nPos, 2);
    EXPECT_EQ(push.rangers[0].m_nHp, 100);
}

}  // namespace
