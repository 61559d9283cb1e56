// The mall: goods bought for a currency, within a limit a week or once only, some only after a city is passed.
#pragma once

#include "message/mall.h"
#include "rules/mall/mall_templates.h"
#include "server/core/feature.h"

namespace server {

inline constexpr Result NO_SUCH_GOODS{0x3101};
inline constexpr Result GOODS_SOLD_OUT{0x3102};
inline constexpr Result GOODS_NOT_YET{0x3103};
inline constexpr Result VIP_TOO_LOW{0x3104};

class Mall : public Feature {
public:
    explicit Mall(Player& player) : Feature(player) { On(&Mall::Buy); }

    void Saved(Archive& save) override { save("bought", m_bought)("week", m_week); }
    void CatchUp() override;
    void PushLogin() override { PushCounts(); }

    // A record for every limited goods, also those not bought.
    void PushCounts();
    // Weeks begin on Monday at midnight, in the server's time zone.
    int64_t ThisWeek() const;

private:
    message::mall::MsgAckBuyGoods Buy(const message::mall::MsgDoBuyGoods& request);
    const rules::MallTemplates& Goods() const { return Table(rules::LoadMallTemplates); }

    std::map<int32_t, int32_t> m_bought;  // by goods id: this week's for weekly goods, all for once-only ones
    int64_t m_week = 0;
};

}  // namespace server
