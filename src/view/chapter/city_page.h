// One page of the city-select popup: the cards of one chapter's cities.
#pragma once

#include "view/chapter/city_card.h"

namespace view::chapter {

class VChapterStageList : public Widget {
public:
    static constexpr Size SIZE{700, 375};

    explicit VChapterStageList(ChooseCity clickFunc);

    // Refills the cards that it has, and makes those that it lacks. An unknown chapter shows none.
    void UpdateInfo(rules::CITY_TYPE type, int32_t chapterId, std::optional<int32_t> animaIndex);

private:
    void FitCards(int count);

    const ChooseCity m_clickFunc;

    OUTLET(Node, m_stageNodeList);
};

}  // namespace view::chapter
