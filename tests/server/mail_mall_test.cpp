/*
 * Checks letters, the mall and friends, where a player's own state meets state shared by the whole
 * world. Letters and friendships are written into shared stores through GetWorld, and the player
 * learns of them at a Relogin or a Sync. Requests go through Ask, and SentTypes gives the messages
 * of the latest request in order, with the reply last. Limits that turn with time are reached by
 * moving m_now and running an empty edit.
 */
#include "base/script_error.h"
#include "message/currency.h"
#include "server/core/world.h"
#include "server/features/friends.h"
#include "server/features/mailbox.h"
#include "server/features/mall.h"
#include "server/features/roster.h"
#include "server/features/wallet.h"
#include "test_player.h"

namespace server {
namespace {

using namespace message;
using testing::ElementsAre;
using testing::Field;
using testing::Pair;
using enum CURRENCY_TYPE;

constexpr int WEEK = 7 * 86400;

struct Letters : testing::Test, test::TestPlayer {};

TEST_F(Letters, TheWelcomeLetterIsClaimedOnceAndStaysClaimed) {
    const auto login = Sent<MsgAckMailInfo>();
    ASSERT_EQ(login.mailMap.size(), 1U);
    // This refers into the local copy of the login's message, so it stays valid while later
    // requests replace what was sent.
    const MailInfo& welcome = login.mailMap.begin()->second;
    EXPECT_EQ(welcome.tmplId, 1);
    // Status 1 is a letter whose reward still waits, and 2 is one already claimed.
    EXPECT_EQ(welcome.status, 1);
    const int32_t gold = Get<Wallet>().Balance(GOLD);

    EXPECT_EQ(Ask(MsgDoReceiveReward{.m_nID = welcome.id}), 0);
    EXPECT_EQ(Sent<MsgAckMailInfo>().mailMap.at(welcome.id).status, 2);
    EXPECT_EQ(Get<Wallet>().Balance(GOLD), gold + welcome.rewardValue);
    // The letter and the gold are pushed before the reply, so the client is up to date when its
    // request is answered.
    EXPECT_THAT(SentTypes(),
                ElementsAre(MSG_TAG::MAIL_PUSH_INFO, MSG_TAG::CURRENCY_PUSHINFO, MSG_TAG::MAIL_REVEIVE_REWARD));

    // A claimed letter is still known during the session, so it gets a different refusal from an
    // id that does not exist.
    EXPECT_EQ(Ask(MsgDoReceiveReward{.m_nID = welcome.id}), LETTER_CLAIMED.m_code);
    EXPECT_EQ(Ask(MsgDoReceiveReward{.m_nID = 999}), NO_SUCH_LETTER.m_code);
    EXPECT_EQ(Get<Wallet>().Balance(GOLD), gold + welcome.rewardValue);
    Relogin();
    // The claimed letter is left out of the next login, so it cannot be offered again.
    EXPECT_TRUE(Sent<MsgAckMailInfo>().mailMap.empty());
}

TEST_F(Letters, TheWorldDeliversALetterWrittenByTheServer) {
    Edit([this] {
        GetWorld().Shared<Post>().Deliver(ID, {.m_mailType = 3,
                                               .m_headId = 4,
                                               .m_name = "貂蝉",
                                               .m_title = "信",
                                               .m_content = "文",
                                               .m_reward = {rules::DROP_TYPE::ITEM, 1003, 2}});
    });
    Relogin();
    const auto letters = Sent<MsgAckMailInfo>().mailMap;
    ASSERT_EQ(letters.size(), 2U);
    // The map is ordered by id, so the last entry is the letter just delivered and the first is
    // the welcome letter.
    const MailInfo& letter = letters.rbegin()->second;
    EXPECT_EQ(letter.name, "貂蝉");
    EXPECT_EQ(letter.rewardId, 1003);
    EXPECT_EQ(Ask(MsgDoReceiveReward{.m_nID = letter.id}), 0);
}

TEST(StartingLetters, ALetterNamingAMissingTemplateStopsTheStart) {
    base::TempDir pack;
    std::filesystem::create_directories(pack.Path() / "config");
    std::filesystem::create_directories(pack.Path() / "server");
    // The pack defines template 1 alone while the letter asks for 7. The mistake must show when
    // the letters are loaded, not when a player first receives one.
    base::WriteFileAtomically(pack.Path() / "config/mail.xml", R"(<mail><mailtmpl id="1"/></mail>)");
    base::WriteFileAtomically(pack.Path() / "server/letters.xml",
                              R"(<letters><new><letter template="7"><drop type="2" id="2"/></letter></new></letters>)");
    EXPECT_THROW(LoadStartingLetters(pack.Path()), base::ScriptError);
}

struct Shopping : testing::Test, test::TestPlayer {
    Shopping() : TestPlayer(Profile::Veteran) {}

    // Reads the count from the latest mall push; at throws if the push does not hold these goods.
    int32_t Bought(int32_t goodsId) const { return Sent<mall::MsgAckMallInfo>().mallMap.at(goodsId).butTimes; }
};

TEST_F(Shopping, TheLoginTellsEveryLimitedGoodsAfterTheCampaign) {
    const auto types = SentTypes();
    const auto campaign = std::ranges::find(types, MSG_TAG::CHAPTER_INFO);
    const auto mall = std::ranges::find(types, MSG_TAG::MALL_SELECT);
    // Both are positions in the list of sent types, so the smaller one was sent first.
    EXPECT_LT(campaign, mall);
    // The list holds the goods whose purchases are counted. 102 is on sale too, as a later test
    // shows, but is not among them.
    EXPECT_THAT(
        Sent<mall::MsgAckMallInfo>().mallMap,
        ElementsAre(Pair(103, Field(&mall::MallInfo::butTimes, 0)), Pair(104, testing::_), Pair(105, testing::_),
                    Pair(106, testing::_), Pair(202, testing::_), Pair(302, testing::_)));
}

TEST_F(Shopping, AWeeklyGoodsSellsAtTheRebateUpToItsLimitUntilTheWeekTurns) {
    const int32_t gold = Get<Wallet>().Balance(GOLD);
    for (int times = 1; times <= 3; ++times) {
        ASSERT_EQ(Ask(mall::MsgDoBuyGoods{.m_nGoodsID = 103}), 0);
        EXPECT_EQ(Bought(103), times);
    }
    EXPECT_THAT(SentTypes(), ElementsAre(MSG_TAG::MALL_SELECT, MSG_TAG::CURRENCY_PUSHINFO, MSG_TAG::ITEM_PUSH,
                                         MSG_TAG::MALL_BUY_GOODS));
    EXPECT_THAT(Sent<mall::MsgAckBuyGoods>().mallDrop, ElementsAre(Field(&mall::MallDrop::dropId, 1003)));
    // Three purchases at 180 take 540 gold.
    EXPECT_EQ(Get<Wallet>().Balance(GOLD), gold - 3 * 180);  // 200 at the VIP rebate of 900

    EXPECT_EQ(Ask(mall::MsgDoBuyGoods{.m_nGoodsID = 103}), GOODS_SOLD_OUT.m_code);
    EXPECT_EQ(Get<Wallet>().Balance(GOLD), gold - 3 * 180);
    // The count must be saved, or a new login would open the weekly limit again.
    Relogin();
    EXPECT_EQ(Bought(103), 3);

    // The week has to pass on the clock and the empty edit has to run before the count of 0 is
    // pushed.
    m_now += WEEK;
    Edit([] {});
    EXPECT_EQ(Bought(103), 0);
    EXPECT_EQ(Ask(mall::MsgDoBuyGoods{.m_nGoodsID = 103}), 0);
}

TEST_F(Shopping, NothingIsTakenWithoutItsGoods) {
    const int32_t gold = Get<Wallet>().Balance(GOLD);
    for (const auto& [goodsId, refusal] : std::vector<std::pair<int32_t, Result>>{
             {102, NOT_ENOUGH_GOLD}, {104, VIP_TOO_LOW}, {107, GOODS_NOT_YET}, {999, NO_SUCH_GOODS}}) {
        EXPECT_EQ(Ask(mall::MsgDoBuyGoods{.m_nGoodsID = goodsId}), refusal.m_code) << goodsId;
        // A refusal sends the reply and nothing else; a push here would mean that something had
        // changed on the way.
        EXPECT_EQ(SentTypes(), std::vector{MSG_TAG::MALL_BUY_GOODS}) << goodsId;
    }
    EXPECT_EQ(Get<Wallet>().Balance(GOLD), gold);

    // These goods can be bought once. Unlike 103 above, their count must outlast the week.
    EXPECT_EQ(Ask(mall::MsgDoBuyGoods{.m_nGoodsID = 105}), 0);
    EXPECT_EQ(Ask(mall::MsgDoBuyGoods{.m_nGoodsID = 105}), GOODS_SOLD_OUT.m_code);
    m_now += WEEK;
    Edit([] {});
    EXPECT_EQ(Ask(mall::MsgDoBuyGoods{.m_nGoodsID = 105}), GOODS_SOLD_OUT.m_code);  // once only, for ever
}

constexpr int64_t GUAN = 20002;

struct Befriending : testing::Test, test::TestPlayer {
    // Enters a second player in the roster, so that requests naming his id find somebody and his
    // name can be shown.
    Befriending() {
        Edit([this] {
            GetWorld().Shared<Roster>().Update({.m_id = GUAN, .m_name = "关云长", .m_level = 28, .m_headId = 2});
        });
    }

    void ApplyFromGuan() {
        Edit([this] {
            // Apply writes to the book that all players share, and Sync then compares it with what
            // this player was told and pushes the change. Without Sync the tests would find no
            // push to read.
            GetWorld().Shared<FriendBook>().Apply(GUAN, ID);
            Get<Friends>().Sync();
        });
    }
};

TEST_F(Befriending, AnAcceptedApplicationBecomesAFriendOnBothSides) {
    ApplyFromGuan();
    EXPECT_EQ(Sent<MsgAckFriendsPushReqChange>().m_bAdd, 1);
    EXPECT_EQ(Sent<MsgAckFriendsPushReqChange>().m_info.m_sName, "关云长");

    EXPECT_EQ(Ask(MsgDoFriendsDealRequire{.m_nID = GUAN, .m_nDeal = FRIEND_DECISION::ACCEPT}), 0);
    // The application is removed first and the friend added next, both before the reply.
    EXPECT_THAT(SentTypes(), ElementsAre(MSG_TAG::FRIENDS_PUSHREQCHANGE, MSG_TAG::FRIENDS_PUSHFRDCHANGE,
                                         MSG_TAG::FRIENDS_DEALREQUIRE));
    EXPECT_EQ(Sent<MsgAckFriendsPushFrdChange>().m_relation.m_nID, GUAN);
    // The friendship is kept from the other side as well, although he sent no request here.
    EXPECT_TRUE(GetWorld().Shared<FriendBook>().FriendsOf(GUAN).contains(ID));
    // Dealing with the application used it up, so a second answer finds none.
    EXPECT_EQ(Ask(MsgDoFriendsDealRequire{.m_nID = GUAN}), NO_SUCH_APPLICATION.m_code);

    EXPECT_EQ(Ask(MsgDoFriendsVisit{.m_nID = GUAN}), 0);
    EXPECT_EQ(Sent<MsgAckFriendsVisit>().m_relation.m_nVisit, 1);
    Relogin();
    const auto lists = Sent<MsgAckFriendsPushLists>();
    // The visit is saved along with the friendship, and the application does not come back.
    EXPECT_THAT(lists.m_relations.m_records, ElementsAre(Field(&Relation::m_nVisit, 1)));
    EXPECT_THAT(lists.m_friends.m_records, ElementsAre(Field(&SimpleInfo::m_sName, "关云长")));
    EXPECT_TRUE(lists.m_applications.m_records.empty());

    EXPECT_EQ(Ask(MsgDoFriendsDelete{.m_nID = GUAN}), 0);
    // A removal uses the same message as a new friend, with the id in m_nRemovedID.
    EXPECT_EQ(Sent<MsgAckFriendsPushFrdChange>().m_nRemovedID, GUAN);
    EXPECT_EQ(Ask(MsgDoFriendsDelete{.m_nID = GUAN}), NOT_A_FRIEND.m_code);
}

TEST_F(Befriending, ARefusalOrABadRequestChangesNothing) {
    ApplyFromGuan();
    // 3 is no valid decision. The application must survive this, because the next line still
    // refuses it properly.
    EXPECT_EQ(Ask(MsgDoFriendsDealRequire{.m_nID = GUAN, .m_nDeal = FRIEND_DECISION{3}}), BAD_REQUEST.m_code);
    EXPECT_EQ(Ask(MsgDoFriendsDealRequire{.m_nID = GUAN, .m_nDeal = FRIEND_DECISION::REFUSE}), 0);
    EXPECT_THAT(SentTypes(), ElementsAre(MSG_TAG::FRIENDS_PUSHREQCHANGE, MSG_TAG::FRIENDS_DEALREQUIRE));
    EXPECT_TRUE(GetWorld().Shared<FriendBook>().FriendsOf(ID).empty());

    EXPECT_EQ(Ask(MsgDoFriendsRequire{.m_nID = 0}), UNKNOWN_PLAYER.m_code);
    // A player's own id is answered like one that does not exist, so nobody can befriend himself.
    EXPECT_EQ(Ask(MsgDoFriendsRequire{.m_nID = ID}), UNKNOWN_PLAYER.m_code);
    EXPECT_EQ(Ask(MsgDoFriendsRequire{.m_nID = GUAN}), 0);
    // The application is filed under the player it is meant for; a second one is refused while the
    // first waits.
    EXPECT_TRUE(GetWorld().Shared<FriendBook>().ApplicantsTo(GUAN).contains(ID));
    EXPECT_EQ(Ask(MsgDoFriendsRequire{.m_nID = GUAN}), ALREADY_APPLIED.m_code);
}

TEST_F(Befriending, ASearchFindsOthersByANameOfUpTo22Characters) {
    // An empty name matches everyone but the searcher, which leaves the one other player in the
    // roster.
    EXPECT_EQ(Ask(MsgDoFriendsSearch{}), 0);
    EXPECT_THAT(Sent<MsgAckFriendsSearch>().m_searchList.m_records, ElementsAre(Field(&SimpleInfo::m_nID, GUAN)));
    EXPECT_EQ(Ask(MsgDoFriendsSearch{.m_sName = "云"}), 0);
    EXPECT_EQ(Sent<MsgAckFriendsSearch>().m_searchList.m_records.size(), 1U);
    EXPECT_EQ(Ask(MsgDoFriendsSearch{.m_sName = "曹"}), 0);
    EXPECT_TRUE(Sent<MsgAckFriendsSearch>().m_searchList.m_records.empty());
    std::string name;
    // Each of these characters takes three bytes in UTF-8, so 22 of them make 66 bytes. The limit
    // must count characters, and the 23rd is refused.
    for (int i = 0; i < 22; ++i) name += "云";
    EXPECT_EQ(Ask(MsgDoFriendsSearch{.m_sName = name}), 0) << "as many as the search box holds";
    EXPECT_EQ(Ask(MsgDoFriendsSearch{.m_sName = name + "云"}), NAME_TOO_LONG.m_code);
}

}  // namespace
}  // namespace server
