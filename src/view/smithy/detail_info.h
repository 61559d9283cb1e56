// The popup that shows one item or template, anywhere in the game; from the backpack it also uses and sells.
//
//   VSmithyDetailInfo::Open({.itemtmpl = tmpl, .num = 3, .showtype = false});
#pragma once

#include <functional>
#include <optional>

#include "model/item/smithy_presenter.h"

namespace view::smithy::VSmithyDetailInfo {

inline constexpr std::string_view NAME = "VSmithyDetailInfo";
inline constexpr int TAG = 167;

struct Options {
    // One of the two is needed; with neither, nothing opens.
    rules::ItemPtr item;
    const rules::ItemTmpl* itemtmpl = nullptr;
    // The count shown for a template.
    int64_t num = 0;
    // Whether to offer the way to the city that drops it.
    bool showtype = true;
    model::ITEM_OPEN_TYPE type = model::ITEM_OPEN_TYPE::ORDINARY;
    // Runs before the map opens. The popup outlasts its screen, so capture values only.
    std::function<void()> callback;
    // Shown in place of the template's price, for a good that stands for an amount, as the invasions' silver.
    std::optional<double> price;
};

// A treasure that the player owns opens the treasure popup instead.
void Open(const Options& options);

}  // namespace view::smithy::VSmithyDetailInfo
