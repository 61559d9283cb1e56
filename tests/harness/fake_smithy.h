// Stands in for the smithy's overlays and notes which were opened.
#pragma once

#include "model/core/registry.h"
#include "model/item/smithy_presenter.h"

namespace test {

// Calls made through the presenter interface end up in two lists, in call order, which a test
// reads through the reference from Plug.
struct FakeSmithy : model::SmithyPresenter {
    static const FakeSmithy& Plug() {
        const auto smithy = std::make_shared<FakeSmithy>();
        model::Registry::Instance().Plug<model::SmithyPresenter>(smithy);
        // The reference stays good only while the registry holds the object, as the local pointer
        // ends here.
        return *smithy;
    }

    void OpenStrengthen(Success type) override { m_successes.push_back(type); }
    void OpenTreasureInfo(rules::TreasurePtr treasure, const rules::ItemTmpl*, int64_t, bool,
                          model::ITEM_OPEN_TYPE type) override {
        m_treasures.emplace_back(treasure->m_nID, type);
    }

    std::vector<Success> m_successes;
    std::vector<std::pair<int64_t, model::ITEM_OPEN_TYPE>> m_treasures;
};

}  // namespace test
