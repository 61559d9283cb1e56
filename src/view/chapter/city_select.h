// The popup in which the player pages through the chapters and picks the city that the campaign screen shows.
#pragma once

#include "rules/chapter/chapter_keys.h"
#include "view/chapter/grey_popup.h"
#include "view/common/new_table_view.h"

namespace view::chapter {

class VChapterSelect : public GreyPopup {
public:
    static constexpr std::string_view NAME = "VChapterSelect";
    static constexpr int TAG = 128;

    // Opens on the page of the city `cityId`; or on that of `animaIndex`, whose card then unlocks and chooses itself.
    static void Open(rules::CITY_TYPE type, int32_t cityId, std::optional<int32_t> animaIndex = {});
    VChapterSelect(rules::CITY_TYPE type, int32_t cityId, std::optional<int32_t> animaIndex);

    // Shrinks away, and then has the campaign screen show the stage's city, if one is given.
    void Close(std::optional<int32_t> stageTag = {});

private:
    void ShowTab(rules::CITY_TYPE type);
    int FirstPageOf(rules::CITY_TYPE type) const;
    void SwitchUpdateInfo(rules::CITY_TYPE type, int page);
    void MakeDots();
    void MakeList();
    void OnScroll();
    void ScrollUpdateInfo(int page);

    const rules::CITY_TYPE m_openedType;
    const std::optional<int32_t> m_animaIndex;
    rules::CITY_TYPE m_nType;
    std::map<rules::CITY_TYPE, int> m_tCurPageMap;
    int m_nPageSize = 0;
    NewTableViewPtr m_list;
    bool m_isClosing = false;

    OUTLET(Label, m_chapterName);
    OUTLET(Node, m_pageList);
    OUTLET(Node, m_scrollView);
    OUTLET(Node, m_leftArrow);
    OUTLET(Node, m_rightArrow);
    OUTLET(MenuItem, m_normalMenu);
    OUTLET(MenuItem, m_eliteMenu);
};

}  // namespace view::chapter
