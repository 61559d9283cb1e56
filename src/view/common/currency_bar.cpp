/*
 * Fills a row of currency icons and their amounts from the currency manager, matching each icon to
 * its label by tag.
 */
#include "view/common/currency_bar.h"

#include "model/currency/currency_manager.h"
#include "view/core/prelude.h"

namespace view {

void ShowCurrencyIcon(Sprite& sprite, CURRENCY_TYPE type) {
    if (const Picture icon = FindModel<CurrencyManager>().GetCurrencyInfo(type).m_icon) sprite.SetPicture(icon);
}

void ShowCurrencies(const Node& icons, const Node& labels) {
    for (const NodePtr& child : icons.Children()) {
        auto* icon = dynamic_cast<Sprite*>(child.get());
        // Other kinds of child are passed over, so their tags are not read as currencies.
        if (!icon) continue;
        const auto type = CURRENCY_TYPE(icon->Tag());
        ShowCurrencyIcon(*icon, type);
        labels.Child<Label>(icon->Tag()).SetText(FindModel<CurrencyManager>().GetBarText(type));
    }
}

}  // namespace view
