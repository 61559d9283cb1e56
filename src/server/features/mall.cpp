/*
 * Sells goods from the template table and counts purchases of the limited ones in m_bought. Buy
 * checks city, VIP level and limit, raises the count, charges the wallet and pays the item through
 * Rewards. CatchUp zeroes the weekly counts once ThisWeek has moved on.
 */
#include "server/features/mall.h"

#include "base/lookup.h"
#include "server/features/campaign.h"
#include "server/features/player_params.h"
#include "server/features/rewards.h"
#include "server/features/wallet.h"

namespace server {

using rules::MallGoods_Type;

void Mall::CatchUp() {
    const int64_t week = ThisWeek();
    // exchange stores the new week and yields the old one, so the rest runs once for each change
    // of week.
    if (std::exchange(m_week, week) == week) return;
    bool reset = false;
    for (auto& [goodsId, times] : m_bought) {
        const rules::MallGoodsTmpl* goods = Goods().FindGoods(goodsId);
        // Once-only counts are kept, as are those of goods that the table no longer has.
        if (goods && goods->goodsType == MallGoods_Type::PERWEEK && times != 0) {
            times = 0;
            reset = true;
        }
    }
    if (reset) PushCounts();
}

// Adding 3 puts the turn on Monday: day 3, a Sunday, gives 6 / 7 = 0, and day 4 gives 7 / 7 = 1.
int64_t Mall::ThisWeek() const {
    // Day 0 was a Thursday.
    return (Get<PlayerParams>().Today() + 3) / 7;
}

void Mall::PushCounts() {
    message::mall::MsgAckMallInfo push;
    for (const rules::MallGoodsTmpl& goods : Goods().m_tGoodsTmplList) {
        if (goods.goodsType == MallGoods_Type::NOLIMIT) continue;
        push.mallMap[goods.goodsId] = {goods.goodsId, base::ValueOr(m_bought, goods.goodsId)};
    }
    Push(push);
}

message::mall::MsgAckBuyGoods Mall::Buy(const message::mall::MsgDoBuyGoods& request) {
    const rules::MallGoodsTmpl& goods = Found(Goods().FindGoods(request.m_nGoodsID), NO_SUCH_GOODS);
    if (goods.chapterid > 0) {
        const Campaign& campaign = Get<Campaign>();
        const rules::CityTmpl* city = campaign.Templates().GetCityTmpl(goods.chapterid);
        Check(city && campaign.IsPassed(*city), GOODS_NOT_YET);
    }
    Wallet& wallet = Get<Wallet>();
    Check(wallet.VipLevel() >= goods.vipLimit, VIP_TOO_LOW);

    if (goods.goodsType != MallGoods_Type::NOLIMIT) {
        // A reference into the map, so the increment below is what gets saved. With a limit of 3,
        // counts 0 to 2 pass and 3 is refused.
        int32_t& times = m_bought[goods.goodsId];
        Check(times < goods.limit, GOODS_SOLD_OUT);
        ++times;
        Push(message::mall::MsgAckMallInfo{.mallMap = {{goods.goodsId, {goods.goodsId, times}}}});
    }
    const int32_t price = rules::RebatedPrice(goods.price, wallet.VipGrants(rules::RebateFor(goods.goodsType)));
    wallet.Spend(CURRENCY_TYPE{goods.costType}, price);

    const rules::Drop paid = Get<Rewards>().Grant(rules::Drop{rules::DROP_TYPE::ITEM, goods.itemId, 1});
    message::mall::MsgAckBuyGoods reply;
    reply.mallDrop.push_back({static_cast<int32_t>(paid.m_nType), paid.m_nID, paid.m_nAmount});
    return reply;
}

}  // namespace server
