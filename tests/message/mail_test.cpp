/*
 * Fixes the bytes of the mail, mall and friend messages. Whole messages are held against hex
 * strings, some built from the letters and the friend record ZHAO below. Other tests decode
 * records that end early: nothing on the wire marks where such a record stops, so the decoder has
 * to work it out from the fields already read.
 */
#include "message/mail.h"
#include "message/friends.h"
#include "message/mall.h"
#include "support/wire_bytes.h"

namespace message {
namespace {

using test::DecodeHex;
using test::ExpectBytes;

// Id 7, template 1, eight bytes of zero, status 1, then the reward: type 2, id 2, value 100.
const std::string TEMPLATE_LETTER = "07000000 01000000 0000000000000000 01000000 02000000 02000000 64000000";
// Template 0 and a 5 in the eight-byte field: after its reward of item 1001 this letter goes on
// with a 4 and three texts of length 1, "n", "t" and "c".
const std::string SERVER_LETTER =
    "08000000 00000000 0500000000000000 01000000 01000000 e9030000 02000000 04000000 01000000 6e 01000000 74 01000000 "
    "63";
const std::string ZHAO = "0500000000000000 01000000 6e 02000000 03000000 00000000";  // id 5, "n", head 2, level 3

TEST(MailMessages, MatchTheWire) {
    MsgAckMailInfo push;
    push.mailMap[7] = {.id = 7, .tmplId = 1, .status = 1, .rewardType = 2, .rewardId = 2, .rewardValue = 100};
    push.mailMap[8] = {8, 0, 5, 1, 1, 1001, 2, 4, "n", "t", "c"};
    ExpectBytes(push, "00300000 00000000 02000000" + TEMPLATE_LETTER + SERVER_LETTER);
    ExpectBytes(MsgDoReceiveReward{.m_nID = 7}, "01300000 07000000");
    ExpectBytes(MsgAckReceiveReward{}, "01300000 00000000");
}

TEST(MailMessages, OnlyALetterOfTheServerWithoutTemplateCarriesTexts) {
    // A mail type and a template: the texts are the template's. Neither: a letter of a template all the same.
    const auto push = DecodeHex<MsgAckMailInfo>(
        "00300000 00000000 02000000 09000000 03000000 0500000000000000 01000000 01000000 e9030000 01000000" +
        TEMPLATE_LETTER);
    ASSERT_EQ(push.mailMap.size(), 2U);
    EXPECT_EQ(push.mailMap.at(9).tmplId, 3);
    EXPECT_EQ(push.mailMap.at(7).rewardValue, 100);
}

TEST(MallMessages, MatchTheWire) {
    mall::MsgAckMallInfo push;
    // The key is not sent apart from the record, so 103 appears once.
    push.mallMap[103] = {103, 2};
    ExpectBytes(push, "00310000 00000000 01000000 67000000 02000000");
    ExpectBytes(mall::MsgDoBuyGoods{.m_nGoodsID = 103}, "01310000 67000000");
    ExpectBytes(mall::MsgAckBuyGoods{.mallDrop = {{1, 1003, 1}}},
                "01310000 00000000 01000000 01000000 eb030000 01000000");
}

TEST(FriendMessages, MatchTheWire) {
    ExpectBytes(MsgDoFriendsDealRequire{.m_nID = 5, .m_nDeal = FRIEND_DECISION::REFUSE},
                "01200000 0500000000000000 02000000");
    ExpectBytes(MsgDoFriendsSearch{}, "02200000 00000000");
    ExpectBytes(MsgAckFriendsSearch{.m_searchList = {{{.m_nID = 5, .m_sName = "n", .m_nHeadID = 2, .m_nLevel = 3}}}},
                "02200000 00000000 01000000" + ZHAO);
    ExpectBytes(MsgDoFriendsVisit{.m_nID = 5}, "03200000 0500000000000000");
    ExpectBytes(MsgAckFriendsVisit{.m_relation = {5, 1}}, "03200000 00000000 0500000000000000 01000000");
    ExpectBytes(MsgDoFriendsDelete{.m_nID = 5}, "04200000 0500000000000000");
    // With m_bAdd at 1 the relation and the friend's record follow; with 0, as below, just the id
    // that was removed.
    ExpectBytes(
        MsgAckFriendsPushFrdChange{
            .m_bAdd = 1, .m_relation = {5, 0}, .m_info = {.m_nID = 5, .m_sName = "n", .m_nHeadID = 2, .m_nLevel = 3}},
        "07200000 00000000 01000000 0500000000000000 00000000" + ZHAO);
    ExpectBytes(MsgAckFriendsPushFrdChange{.m_bAdd = 0, .m_nRemovedID = 5},
                "07200000 00000000 00000000 0500000000000000");
    ExpectBytes(
        MsgAckFriendsPushReqChange{.m_bAdd = 1, .m_info = {.m_nID = 5, .m_sName = "n", .m_nHeadID = 2, .m_nLevel = 3}},
        "08200000 00000000 01000000" + ZHAO);
}

TEST(FriendMessages, ARecordWithTheIdZeroEndsAfterItAndIsSkipped) {
    const auto push = DecodeHex<MsgAckFriendsPushLists>(
        "05200000 00000000 02000000 0000000000000000 0500000000000000 01000000"  // relations: absent, (5, 1)
        "02000000 0000000000000000" +
        ZHAO +  // friends: absent, Zhao
        "00000000");
    // The sizes are asserted, so that a wrong one ends the test before an element is read.
    ASSERT_EQ(push.m_relations.m_records.size(), 1U);
    EXPECT_EQ(push.m_relations.m_records[0].m_nVisit, 1);
    ASSERT_EQ(push.m_friends.m_records.size(), 1U);
    EXPECT_EQ(push.m_friends.m_records[0].m_sName, "n");
    EXPECT_TRUE(push.m_applications.m_records.empty());

    // A change push of an absent record reads nothing more.
    EXPECT_FALSE(DecodeHex<MsgAckFriendsPushChange>("09200000 00000000 0000000000000000").m_info.IsPresent());
}

TEST(FriendMessages, ChangePushesAreReadWhateverTheResult) {
    // Result 5, no error text, then m_bAdd at 1 and the record, which is read although the result
    // is not 0.
    const auto push = DecodeHex<MsgAckFriendsPushReqChange>("08200000 05000000 00000000 01000000" + ZHAO);
    EXPECT_EQ(push.m_nResult, 5);
    EXPECT_EQ(push.m_info.m_nID, 5);
}

}  // namespace
}  // namespace message
