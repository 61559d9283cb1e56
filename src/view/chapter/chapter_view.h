// The campaign screen: one city's stage map under the stage board, the city-select button and a folding menu.
#pragma once

#include "rules/chapter/chapter_templates.h"
#include "view/common/folding_menu.h"
#include "view/core/view.h"

namespace view::chapter {

class VField;

// Opened with a stage tag (only its city counts), the show-info flag and the open-select flag, all optional.
class VChapter : public VBase {
public:
    static constexpr std::string_view NAME = "VChapter";

    NodePtr create() override;

    // Shows the tag's city; without a tag, or for an unknown city, the furthest normal city reached.
    void UpdateInfo(std::optional<int32_t> stageTag, bool opensSelect);
    void OnSelect();
    void OnExpansion() { m_menu.Open(); }

    int32_t nCityKey = 0;
    std::shared_ptr<VField> m_FiedlCtrl;

private:
    // The first two open parameters; a switch of city in place leaves them as they were.
    Params m_returnParams;
    FoldingMenu m_menu{*this};

    OUTLET(Label, m_labelCity);
    OUTLET(ScrollView, m_LayerField);
    OUTLET(ScrollView, m_LayerStageInfo);
};

// The town's way to the activity cities: stage 1 of the first one open, with its stage board and the city selection;
// or a toast, and nothing opens, when none is open.
std::optional<Params> FirstActivityCity();

}  // namespace view::chapter
