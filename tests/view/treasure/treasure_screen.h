// The veteran's treasures: 5007 worn by Zhao Yun, then 5008, 5005, 5003, 5002 and two of 5001.
#pragma once

#include "../smithy/smithy_screen.h"
#include "model/item/treasure_manager.h"

namespace view::treasure {

class TreasureTest : public smithy::SmithyTest {
protected:
    using SmithyTest::SmithyTest;

    // The first match in list order wins, so of two treasures of one template only the first can
    // be had. 0 means none was found.
    static int64_t IdOf(int32_t tmplId) {
        for (const rules::TreasurePtr& treasure : FindModel<TreasureManager>().GetTreasureList())
            if (treasure->m_nTmplID == tmplId) return treasure->m_nID;
        return 0;
    }
    // Keeps the order of AllNamed. A node of that name which is no Label makes the reference cast
    // throw and the test fail.
    static std::vector<std::string> Shown(std::string_view name) {
        std::vector<std::string> texts;
        for (Node* node : AllNamed(name)) texts.push_back(dynamic_cast<Label&>(*node).Text());
        return texts;
    }
};

}  // namespace view::treasure
