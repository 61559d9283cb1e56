/*
 * Reads the currencies and the energy offer from their XML files and answers two questions about
 * energy: how much a player can hold and what the next purchase costs. Both loaders return plain
 * tables that the caller keeps and passes back. EnergyCap counts on the check for energy that
 * LoadCurrencyTemplates makes.
 */
#include "rules/player/currency.h"

#include "base/lookup.h"
#include "base/xml.h"

namespace rules {

CurrencyTemplates LoadCurrencyTemplates(const std::filesystem::path& contentDir) {
    const base::XmlNode file = base::LoadXml(contentDir / "config/currency.xml");
    CurrencyTemplates templates;
    for (const base::XmlNode& currency : file.Children("currency")) {
        CurrencyTmpl tmpl{currency.Text("name"), std::nullopt};
        for (const base::XmlNode& handle : currency.Children("handle")) tmpl.m_nLimit = handle.FindInt("limit");
        templates[CURRENCY_TYPE(currency.RequireInt("type"))] = std::move(tmpl);
    }
    // Runs after all rows, so a missing energy row is refused just like one without a limit.
    if (!base::ValueOr(templates, CURRENCY_TYPE::ENERGY).m_nLimit) file.Fail("energy (type 4) needs a limit");
    return templates;
}

int32_t EnergyCap(const CurrencyTemplates& templates) {
    // at() throws for a map without energy, such as one filled by hand.
    return templates.at(CURRENCY_TYPE::ENERGY).m_nLimit.value_or(0);
}

int32_t EnergyOffer::PriceAfter(int32_t boughtToday) const {
    // Rows count from 1: with 2 bought today, row 3 holds the price.
    return base::ValueOr(m_tEnergyPrice, boughtToday + 1);
}

EnergyOffer LoadEnergyOffer(const std::filesystem::path& contentDir) {
    const base::XmlNode file = base::LoadXml(contentDir / "config/energy.xml");
    EnergyOffer offer;
    for (const base::XmlNode& purchase : file.Children("energybuy")) {
        offer.m_tEnergyPrice[purchase.RequireInt("buytimes")] = purchase.RequireInt("gold");
    }
    const auto constants = file.Children("energyconst");
    if (constants.empty()) file.Fail("energyconst is missing");
    // The last row counts. The check for an empty list must come first, since back() needs an
    // element.
    offer.m_nBuyAddition = constants.back().get().RequireInt("buyaddition");
    return offer;
}

}  // namespace rules
