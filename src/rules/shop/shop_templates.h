// The academy's book shop: its goods, and what it pays for an item.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace rules {

struct Goods {
    int32_t m_nGoodsid = 0;  // 0 in a placeholder
    std::optional<int32_t> m_nShoptype;
    std::string m_sGoodsname;
    std::string m_sDesc;
    std::optional<int32_t> m_nDropid;
    std::optional<int32_t> m_nCurrencytype;
    std::optional<int32_t> m_nCurrencyamount;
    std::optional<int32_t> m_nQuality;
    std::optional<int32_t> m_nIconID;
    std::optional<int32_t> m_itemId;
};

struct SellTmpl {
    int32_t m_nTmplId = 0;
    std::optional<int32_t> m_nShopType;
    std::optional<int32_t> m_nCurrencyType;
    std::optional<int32_t> m_nPrice;
};

struct ShopTemplates {
    std::map<int32_t, Goods> m_tGoods;           // By goods id.
    std::map<int32_t, SellTmpl> m_tSellTmplMap;  // By item template.
};

// Rows without their key are skipped; of two with one key, the later holds.
ShopTemplates LoadShopTemplates(const std::filesystem::path& contentDir);

}  // namespace rules
