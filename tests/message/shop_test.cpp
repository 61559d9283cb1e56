/*
 * Fixes the bytes of buying and selling goods, and which drop itemid() picks.
 */
#include "message/shop.h"

#include "support/wire_bytes.h"

namespace message {
namespace {

TEST(ShopMessages, Bytes) {
    test::ExpectBytes(MsgDoBuyGoods{.m_nGoodsID = 3}, "00240000 03000000");
    // Two different drops, so that first and last can be told apart.
    const MsgAckBuyGoods bought{.m_tDrops = {{1, 1301, 1}, {1, 1302, 2}}};
    test::ExpectBytes(bought, "00240000 00000000 02000000 01000000 15050000 01000000 01000000 16050000 02000000");
    EXPECT_EQ(bought.itemid(), 1302) << "the last entry names the book";
    EXPECT_EQ(MsgAckBuyGoods{}.itemid(), std::nullopt);
    // The id needs more than 32 bits, which shows that eight bytes are sent.
    test::ExpectBytes(MsgDoSellGoods{.m_nItemID = 0x100000002}, "01240000 0200000001000000");
}

}  // namespace
}  // namespace message
