// The mall: the merchants and their goods, what the player bought of each, and the shelf that each merchant shows.
#pragma once

#include "message/mall.h"
#include "model/core/manager_base.h"
#include "platform/graphics/texture.h"
#include "rules/mall/mall_templates.h"

namespace model {

using message::mall::MallInfo;
using rules::MallDesc_Type;
using rules::MallGoods_Type;
using rules::MallGoodsTmpl;

class MallManager : public Manager<MGR_TAG::MALL>, public rules::MallTemplates {
public:
    static constexpr size_t SHELF_SIZE = 4;  // a shelf is padded with empty cards up to this

    MallManager();
    void InitMsgMap() override;

    // Gated goods, by city, and once-only goods, by their record, are looked at only here.
    void RefreshGoodsList(int32_t mallId);
    int32_t GetPrice(MallGoods_Type type, int32_t price) const;
    // A random phrase of that kind, or none: for a merchant that does not exist or has no such phrase.
    std::optional<std::string> GetDescByMallAndType(std::optional<int32_t> mallId,
                                                    std::optional<MallDesc_Type> type) const;
    // The label image of a goods card; none for tag 0 or a missing image.
    platform::Picture GetCurrencyInfo(int32_t tagId) const;

    // The merchant of that position, or null.
    const rules::MallTmpl* FindMerchant(int32_t mallId) const;
    const MallInfo* FindRecord(int32_t goodsId) const { return base::Find(m_tGoodsInfo, goodsId); }
    // Only with a record: how many may still be bought.
    std::optional<int32_t> Remaining(const MallGoodsTmpl& goods) const;

    std::map<int32_t, std::vector<MallGoodsTmpl>> m_tGoodList;  // the shelves, by merchant
    std::map<int32_t, MallInfo> m_tGoodsInfo;                   // by goods id
    int32_t m_goodId = -1;  // the goods of the last purchase attempt, until a redrawn card has chosen it again
    int32_t m_mallId = 0;   // the merchant of the last purchase attempt

private:
    void OnMallInfo(const message::mall::MsgAckMallInfo& push);
    void OnBuyGoods(const message::mall::MsgAckBuyGoods& reply);
};

}  // namespace model
