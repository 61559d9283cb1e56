// What the equipment and treasure managers open of the smithy's and the treasures' screens.
#pragma once

#include "model/item/smithy_presenter.h"

namespace view::smithy {

class SmithyOverlays final : public model::SmithyPresenter {
public:
    void OpenStrengthen(Success type) override;
    void OpenTreasureInfo(rules::TreasurePtr treasure, const rules::ItemTmpl* itemtmpl, int64_t num, bool showtype,
                          model::ITEM_OPEN_TYPE type) override;
};

}  // namespace view::smithy
