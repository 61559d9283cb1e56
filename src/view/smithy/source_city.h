// The way from an item to the campaign city that drops it.
#pragma once

#include <functional>

#include "rules/item/item_tmpl.h"

namespace view::smithy {

// Opens the map at that city, after `beforeLeaving`; a closed or unknown city only gets a toast.
void GoToSourceCity(const rules::ItemTmpl& tmpl, const std::function<void()>& beforeLeaving = {});

}  // namespace view::smithy
