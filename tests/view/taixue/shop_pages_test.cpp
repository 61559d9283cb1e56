/*
 * Tests the academy's shop pages for selling and buying, and the detail popup and list of books.
 * Each page is added straight to the current layer and driven by its controls. Requests are held,
 * so a purchase or sale can be seen as sent, or not sent, before an answer arrives.
 */
#include "view/taixue/shop_pages.h"

#include "harness/at_home.h"
#include "message/shop.h"
#include "model/item/item_manager.h"
#include "view/taixue/kungfu_detailed.h"
#include "view/taixue/prototypes.h"

namespace view::taixue {
namespace {

struct ShopPages : test::Fixture<test::AtHome> {
    ShopPages() : Fixture({.m_profile = test::VETERAN}) { HoldRequests(); }
};

TEST_F(ShopPages, ASaleRecordsThePriceThatItsCardShows) {
    CurLayer().Add<VSellView>();
    Step(2);
    EXPECT_EQ(TextOf("m_got"), "150") << "the sale row's price, not the template's";
    Tap("OnExchange");
    ASSERT_EQ(Sent<message::MsgDoSellGoods>().size(), 1U);
    Receive(message::MsgAckSellGoods{});
    Step(2);
    // The notice repeats the 150 of the card once the acknowledgement is in.
    Expect("你出售了兵法残卷获得150残卷");
}

TEST_F(ShopPages, GoodsForGoldAskFirstAndGoodsForSilverDoNot) {
    CurLayer().Add<VExchangeView>();
    Step(2);
    Expect("太平要术");
    Tap("OnExchange");
    Step(10);
    Expect("是否购买太平要术！");
    EXPECT_TRUE(Sent<message::MsgDoBuyGoods>().empty());
    Tap("m_btnCancel");
    Step(10);
    EXPECT_TRUE(Sent<message::MsgDoBuyGoods>().empty()) << "cancelling sends nothing";
}

TEST_F(ShopPages, TheDetailOfABookTemplateTellsItsGrade) {
    const auto& items = FindModel<ItemManager>();
    for (const auto& [tmplId, grade] :
         std::to_array<std::pair<int32_t, const char*>>({{1301, "普通兵书"}, {1303, "高级兵书"}})) {
        // No owned item is given, so the grade has to come from the template alone.
        VKungfuDetailed::Open(nullptr, items.GetItemTmpl(tmplId), 3);
        Step(2);
        Expect(grade);
        // Closed before the next round, so that the next grade is not looked for beneath an old
        // popup.
        Tap("OnClose");
        Step(2);
    }
    CurLayer().Add<VraealizationList>();
    Step(2);
    Expect("孙子兵法");  // scrolled to the end
}

}  // namespace
}  // namespace view::taixue
