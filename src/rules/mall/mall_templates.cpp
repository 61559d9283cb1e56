/*
 * Loads goods and merchants from one XML file, finds goods by id and works out rebated prices.
 * Rows of both kinds may be mixed, but the order within each counts: goods name their merchant by
 * position, and FindGoods returns the first match. RebateFor tells which VIP function governs a
 * kind of goods, and RebatedPrice applies a rebate once its number is known.
 */
#include "rules/mall/mall_templates.h"

#include "base/xml.h"

namespace rules {

// The pointer leads into the vector, so adding goods or destroying the templates can make it
// invalid.
const MallGoodsTmpl* MallTemplates::FindGoods(int32_t goodsId) const {
    for (const MallGoodsTmpl& goods : m_tGoodsTmplList)
        if (goods.goodsId == goodsId) return &goods;
    return nullptr;
}

MallTemplates LoadMallTemplates(const std::filesystem::path& contentDir) {
    const base::XmlNode root = base::LoadXml(contentDir / "config/mall.xml");
    MallTemplates templates;
    for (const base::XmlNode& child : root.m_children) {
        const base::XmlNode& row = child;
        if (row.m_name == "goods") {
            templates.m_tGoodsTmplList.push_back({.goodsId = row.RequireInt("id"),
                                                  .goodsType = MallGoods_Type{row.RequireInt("type")},
                                                  .costType = row.RequireInt("costtype"),
                                                  .price = row.RequireInt("price"),
                                                  .itemId = row.RequireInt("itemid"),
                                                  .limit = row.RequireInt("limit"),
                                                  .vipLimit = row.RequireInt("viplimit"),
                                                  .tagId = row.Int("tagid"),
                                                  .mallId = row.RequireInt("mallid"),
                                                  .chapterid = row.RequireInt("chapterid")});
        } else if (row.m_name == "malltmpl") {
            MallTmpl merchant{.id = row.Int("id"), .sound = row.Text("sound")};
            for (const base::XmlNode& words : row.m_children) {
                // This points at a list inside `merchant`, so the phrases must be gathered before
                // the merchant is moved away. Children with other names are skipped.
                std::vector<std::string>* list = words.m_name == "init"       ? &merchant.initWords
                                                 : words.m_name == "select"   ? &merchant.selectWords
                                                 : words.m_name == "stock"    ? &merchant.stockWords
                                                 : words.m_name == "viplimit" ? &merchant.viplimitWords
                                                                              : nullptr;
                if (list) list->push_back(words.Text("words"));
            }
            templates.m_tMallTmplList.push_back(std::move(merchant));
        }
    }
    return templates;
}

VipFuncType RebateFor(MallGoods_Type type) {
    switch (type) {
        case MallGoods_Type::PERWEEK: return VipFuncType::PERWEEK;
        case MallGoods_Type::ONLYONE: return VipFuncType::ONLYONE;
        default: return VipFuncType::NOLIMIT;
    }
}

int32_t RebatedPrice(int32_t price, int32_t rebate) {
    // Without this line a rebate of 0 would make the goods free.
    if (rebate == 0) return price;
    // Adding 999 before the division rounds up: 99 at 850 per mille is 84150, which becomes 85.
    // The product is 64-bit because at 1000 per mille a price above about 2.1 million would
    // overflow 32 bits.
    return static_cast<int32_t>((int64_t{price} * rebate + 999) / 1000);
}

}  // namespace rules
