/*
 * Forwards the presenter's calls to the functions that open the overlays, keeping no state of its
 * own.
 */
#include "view/smithy/smithy_overlays.h"

#include "view/smithy/strengthen.h"
#include "view/treasure/treasure_info.h"

namespace view::smithy {

void SmithyOverlays::OpenStrengthen(Success type) {
    // The enum's number also names the picture that the overlay shows.
    VStrengthen::VStrengthen(static_cast<int>(type));
}

void SmithyOverlays::OpenTreasureInfo(rules::TreasurePtr treasure, const rules::ItemTmpl* itemtmpl, int64_t num,
                                      bool showtype, model::ITEM_OPEN_TYPE type) {
    treasure::VTreasureInfo::Open(std::move(treasure), itemtmpl, num, showtype, type);
}

}  // namespace view::smithy
