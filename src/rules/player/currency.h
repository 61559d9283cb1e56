// The currencies of "config/currency.xml", and the price list for energy of "config/energy.xml".
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace rules {

enum class CURRENCY_TYPE : int32_t {
    COIN = 1,
    GOLD = 2,
    SCORE = 3,
    ENERGY = 4,
    PAYMENT = 5,  // all that the player ever paid in
    MAGIC = 6,
    HERO = 7,
};

using Balances = std::map<CURRENCY_TYPE, int32_t>;

struct CurrencyTmpl {
    std::string m_sName;
    std::optional<int32_t> m_nLimit;
};

using CurrencyTemplates = std::map<CURRENCY_TYPE, CurrencyTmpl>;

// Fails when energy has no limit.
CurrencyTemplates LoadCurrencyTemplates(const std::filesystem::path& contentDir);
int32_t EnergyCap(const CurrencyTemplates& templates);

struct EnergyOffer {
    std::map<int32_t, int32_t> m_tEnergyPrice;  // gold, by the purchase's number in its day
    int32_t m_nBuyAddition = 0;

    // 0 for a purchase without a row.
    int32_t PriceAfter(int32_t boughtToday) const;
};

EnergyOffer LoadEnergyOffer(const std::filesystem::path& contentDir);

}  // namespace rules
