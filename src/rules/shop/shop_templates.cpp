#include "rules/shop/shop_templates.h"

#include "base/xml.h"

namespace rules {

ShopTemplates LoadShopTemplates(const std::filesystem::path& contentDir) {
    ShopTemplates shop;
    const base::XmlNode root = base::LoadXml(contentDir / "config/shop.xml");
    for (const base::XmlNode& row : root.m_children) {
        if (row.m_name == "goods" && row.FindInt("goodsid")) {
            const Goods goods{*row.FindInt("goodsid"),       row.FindInt("shoptype"),
                              row.Text("goodsname"),         row.Text("desc"),
                              row.FindInt("dropid"),         row.FindInt("currencytype"),
                              row.FindInt("currencyamount"), row.FindInt("quality"),
                              row.FindInt("icon"),           row.FindInt("itemid")};
            shop.m_tGoods.insert_or_assign(goods.m_nGoodsid, goods);
        } else if (row.m_name == "sells" && row.FindInt("itemtmplid")) {
            const SellTmpl sell{*row.FindInt("itemtmplid"), row.FindInt("shoptype"), row.FindInt("currencytype"),
                                row.FindInt("currencyamount")};
            shop.m_tSellTmplMap.insert_or_assign(sell.m_nTmplId, sell);
        }
    }
    return shop;
}

}  // namespace rules
