/*
 * Checks two paged overlays of the player view in a scripted game: the avatar picker and the VIP
 * privileges. A test opens an overlay, moves its table with ScrollTo and then reads what the nodes
 * show, LitDot for the page dots and Arrows for the turn arrows. Pushed server messages and held
 * requests separate what the client does at once from what waits for an answer.
 */
#include "harness/at_home.h"
#include "message/currency.h"
#include "message/playerctrl.h"
#include "platform/control/node_query.h"
#include "support/temp_pack.h"
#include "view/playerview/player_view_right.h"

namespace view::playerview {
namespace {

using namespace message;
using test::AtHome;

std::string Arrows() {
    return std::string(AtHome::Named("m_leftArrow").IsShown() ? "<" : "") +
           (AtHome::Named("m_rightArrow").IsShown() ? ">" : "");
}

// Sets the offset directly, without a finger, on the tables that take touches. Content moves left
// as pages advance, hence the minus sign.
void ScrollTo(double distance) {
    for (const LayerPtr& layer : Engine::Current().Touches().InOrder()) {
        if (auto* pages = dynamic_cast<NewTableView*>(layer.get())) pages->SetOffset({-distance, 0});
    }
}

struct AvatarPicker : test::Fixture<AtHome> {
    AvatarPicker() : Fixture({.m_profile = test::VETERAN}) {}

    void OpenPicker() { Run("tap m_btnHead\ntap OnChangeHead"); }
    // Slots count from 1, five to a row and 120 apart: slot 7 gives 240 + 120 * (6 % 5) = 360 in
    // the lower row.
    static Point Slot(int slot) { return {240.0 + 120 * ((slot - 1) % 5), slot <= 5 ? 377.0 : 263.0}; }

    static int LitDot() {
        // Adds up the tags of the lit dots, so the result is the page number while exactly one dot
        // is lit, and 0 when none is.
        const TexturePtr lit = Sprite("view/playerview/icon_page_n.png").GetPicture().texture;
        int sum = 0;
        for (const NodePtr& dot : Named("m_pageList").Children().at(0)->Children()) {
            if (static_cast<Sprite&>(*dot).GetPicture().texture == lit) sum += dot->Tag();
        }
        return sum;
    }
};

TEST_F(AvatarPicker, OnlyAnOwnedHeadIsAskedForAndTheRecordWaitsForTheServer) {
    PushRecord([](auto& info) { info.m_nHeadID = 8; });
    OpenPicker();
    EXPECT_EQ(Named("m_headInUse").Tag(), 8);
    Run("expect-not 出战阵容\ntap OnReturn\nexpect 出战阵容\ntap OnChangeHead");

    // With requests held, no answer arrives until Refuse below delivers one.
    HoldRequests();
    // Neither a tap on slot 8 nor a drag between slots may send a request.
    Tap(Slot(8));
    Drag(Slot(5), Slot(1));
    Step(30);
    EXPECT_TRUE(Sent<MsgDoChangeHead>().empty());
    Tap(Slot(7));
    // The request goes out and the picker closes before the answer; the refusal then leaves head 8
    // in the record.
    EXPECT_EQ(Sent<MsgDoChangeHead>().at(0).headid, 17);
    EXPECT_FALSE(CurScene().Find("m_headMenu"));

    Refuse(MSG_TAG::PLAYERCTRL_CHANGE_HEAD, 0x2D02);
    Run("step 10\nexpect 招募这名武将后");
    EXPECT_EQ(FindModel<PlayerManager>().Info().m_nHeadID, 8);
}

TEST_F(AvatarPicker, DotsAndArrowsTurnAtHalfAPage) {
    OpenPicker();
    EXPECT_EQ(Named("m_pageList").Children().at(0)->ContentSize(), (Size{117, 16}));
    // Pages are 600 wide, so 299 stays on page 1 and 300 turns to 2. Distances beyond either end,
    // -400 and 1600, stick to the first and last page.
    for (const auto& [distance, page, arrows] :
         {std::tuple{299, 1, ">"}, {300, 2, "<>"}, {1600, 3, "<"}, {-400, 1, ">"}, {1200, 3, "<"}}) {
        ScrollTo(distance);
        EXPECT_EQ(LitDot(), page) << distance;
        EXPECT_EQ(Arrows(), arrows) << distance;
    }
    EXPECT_THAT(FindInView(CurScene(), "m_headNodeList:4").at(0)->Children(), testing::SizeIs(1));
    EXPECT_THAT(FindInView(CurScene(), "m_headNodeList:5").at(0)->Children(), testing::IsEmpty());
}

TEST(VipPrivileges, OpenOnThePlayersLevelAndFollowThePages) {
    test::TempPack pack;
    pack.LinkDefaultPack();
    pack.Write("config/vip.xml", R"(<vip>
        <vipgold viplevel="1" vipgold="10"><right desc="甲"/><right desc="乙"/><right desc="丙"/><right desc="丁"/><right desc="戊"/></vipgold>
        <vipgold viplevel="2" vipgold="50"><right desc="己"/></vipgold>
        <vipgold viplevel="3" vipgold="90"><right desc="庚"/></vipgold></vip>)");
    AtHome game({.m_content = pack.Path()});
    const auto summary = [&] {
        return fmt::format("{} {} {}% {} {} {}", game.TextOf("m_curVipLevel"), game.TextOf("m_vipExp"),
                           game.Named<ProgressBar>("m_expBar").Percent(), game.TextOf("m_vipLevel"),
                           game.TextOf("m_chargeNum"), Arrows());
    };

    game.Receive(MsgAckCurrencyPushInfo{.m_tCurrency = {{rules::CURRENCY_TYPE::PAYMENT, 5}}});
    game.Run("tap m_btnHead\ntap OnShowRight\nexpect-not 出战阵容\nexpect 丁\nexpect-not 戊");
    // The third page is reached at 2 * 726, yet the turn comes between 465 and 466, later than
    // half of 726. Only the page's level, price and arrows change; the player's own figures stay.
    ScrollTo(465);
    EXPECT_EQ(summary(), "0 5/10 50% v1特权 10 >");
    ScrollTo(466);
    EXPECT_EQ(summary(), "0 5/10 50% v2特权 50 <>");
    ScrollTo(2 * 726);
    game.Run("expect 庚\nexpect-not 乙\ntap OnReturn\nexpect-not 特权");

    // 95 passes the last threshold of 90: level 3, no next goal, a full bar, and the overlay opens
    // on page 3.
    game.Receive(MsgAckCurrencyPushInfo{.m_tCurrency = {{rules::CURRENCY_TYPE::PAYMENT, 95}}});
    VPlayerViewRight::Open();
    EXPECT_EQ(summary(), "3 95/-- 100% v3特权 90 <");
    game.Expect("庚");
}

}  // namespace
}  // namespace view::playerview
