// A row of currency icons and amounts. The layout chooses the currencies: an icon and its label carry the type as tag.
#pragma once

#include "platform/scene/sprite.h"
#include "rules/player/currency.h"

namespace view {

// The small icon; the sprite stays as it is when the currency has none.
void ShowCurrencyIcon(platform::Sprite& sprite, rules::CURRENCY_TYPE type);

void ShowCurrencies(const platform::Node& icons, const platform::Node& labels);

}  // namespace view
