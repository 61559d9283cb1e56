// The goods and merchants of "config/mall.xml".
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "rules/player/vip_table.h"

namespace rules {

enum class MallGoods_Type : int32_t { NOLIMIT = 1, PERWEEK = 2, ONLYONE = 3 };

// The kinds of a merchant's phrase.
enum class MallDesc_Type : int32_t { INIT = 1, SELECT = 2, STOCK = 3, VIPLIMIT = 4 };

struct MallGoodsTmpl {
    int32_t goodsId = 0;  // 0 for the empty card that pads a shelf
    MallGoods_Type goodsType{};
    int32_t costType = 0;  // a currency type
    int32_t price = 0;     // before the VIP rebate
    int32_t itemId = 0;
    int32_t limit = 0;  // per week for PERWEEK goods
    int32_t vipLimit = 0;
    int32_t tagId = 0;
    int32_t mallId = 0;     // the merchant's position in the file
    int32_t chapterid = 0;  // a city key that must be passed first; 0 for none
};

struct MallTmpl {
    int32_t id = 0;  // read, but a merchant is known by its position
    std::string sound;
    std::vector<std::string> initWords;
    std::vector<std::string> selectWords;
    std::vector<std::string> stockWords;
    std::vector<std::string> viplimitWords;
};

struct MallTemplates {
    std::vector<MallGoodsTmpl> m_tGoodsTmplList;  // in file order
    std::vector<MallTmpl> m_tMallTmplList;        // merchant k is entry k - 1

    const MallGoodsTmpl* FindGoods(int32_t goodsId) const;
};

MallTemplates LoadMallTemplates(const std::filesystem::path& contentDir);

// The VIP function whose rebate applies to goods of that type.
VipFuncType RebateFor(MallGoods_Type type);
// The price after a per-mille rebate, rounded up; a rebate of 0 is none.
int32_t RebatedPrice(int32_t price, int32_t rebate);

}  // namespace rules
