// The piece at the top of both pages of the strengthen and refine screen, from the layout "ccb/smithy/pieceinfo".
#pragma once

#include "platform/layout/layout_owner.h"
#include "rules/item/item.h"

namespace view::smithy {

// Name, wearer, star, attribute, texts, tier and icon.
void ShowPieceInfo(const platform::LayoutOwner& page, const rules::Equipment& piece);

// "物攻+58".
std::string AttrText(rules::AttrKey key, double value);

}  // namespace view::smithy
