/*
 * Puts one city on the campaign screen and swaps it in place when a notification names another.
 * The open parameters and the update notification both end in UpdateInfo, which resolves the city,
 * remembers its key and builds a new stage board and map for it. The city-select popup is opened
 * from that key, and its choice comes back through the update notification.
 */
#include "view/chapter/chapter_view.h"

#include "model/chapter/chapter_manager.h"
#include "view/chapter/city_select.h"
#include "view/chapter/stage_board.h"
#include "view/chapter/stage_map.h"
#include "view/common/feature_table.h"

namespace view::chapter {
namespace {

// Falls back in steps: the tag's city, then the last of the open normal cities, then normal city
// 1, which the data must contain.
const rules::CityTmpl& CityToShow(std::optional<int32_t> stageTag) {
    const auto& chapters = FindModel<ChapterManager>();
    if (stageTag) {
        if (const rules::CityTmpl* city = chapters.GetCityTmpl(rules::CityKeyOf(*stageTag))) return *city;
        base::Log("no city for the stage tag {}", *stageTag);
    }
    const auto reached = chapters.GetOpenCities(rules::CITY_TYPE::NORMAL);
    if (!reached.empty()) return *reached.back();
    return base::Require(chapters.GetCityTmpl(rules::MakeCityKey(rules::CITY_TYPE::NORMAL, 1)), "first city");
}

}  // namespace

NodePtr VChapter::create() {
    // Never unloaded: a campaign screen that replaces this one needs the same frames.
    LoadSheet("view/chapter/chapter_0.plist");
    LoadSheet("view/chapter/chapter_1.plist");

    const Params params = curNotifyParam();
    if (params.Count() > 0) m_returnParams = {params.At(1), params.At(2)};

    On("OnSelect", [this] { OnSelect(); });
    BindEntries(*this, NAME, [this] { return m_returnParams; });
    NodePtr root = LoadLayout("ccb/chapter/chapter.ccbi");
    m_LayerStageInfo->SetTouchEnabled(false);

    UpdateInfo(params.FindInt(1), params.Bool(3));
    ShowRedDots(*this, *this, NAME);
    // Passes false, so that a city picked in the selection popup does not open that popup again.
    Listen(NOTIFY_TAG::CHAPTER_UPDATE_VCHAPTER, [this] { UpdateInfo(curNotifyParam().FindInt(1), false); });

    // Ahead of the stage board, which takes every touch while it is shown.
    for (const char* menu : {"m_collapseMenu", "m_menuList", "m_selectMenu", "m_buyMenu", "m_titleMenu"}) {
        Member<Menu>(menu)->SetTouchPriority(SCROLL_PRIORITY - 1);
    }
    return root;
}

void VChapter::UpdateInfo(std::optional<int32_t> stageTag, bool opensSelect) {
    AddNotification(NOTIFY_TAG::VIEW_GUIDE);
    const rules::CityTmpl& city = CityToShow(stageTag);
    nCityKey = city.Key();
    m_labelCity->SetText(city.m_sName);

    // The board comes before the map, because the map is constructed with it.
    const auto board = std::make_shared<VStageInfo>();
    m_LayerStageInfo->SetContainer(board);
    m_FiedlCtrl = std::make_shared<VField>(city, board, opensSelect);
    m_LayerField->SetContainer(m_FiedlCtrl);
    m_FiedlCtrl->UpdateContentOffset(*m_LayerField);

    if (opensSelect) OnSelect();
}

void VChapter::OnSelect() {
    // The key is turned into the tag of stage 1, since CityToShow takes stage tags and reduces
    // them to their city again.
    const rules::CityTmpl& city = CityToShow(rules::MakeStageTag(nCityKey, 1));
    VChapterSelect::Open(city.m_nType, city.m_nID);
}

std::optional<Params> FirstActivityCity() {
    const auto cities = FindModel<ChapterManager>().GetOpenCities(rules::CITY_TYPE::ACTIVITY);
    if (cities.empty()) {
        PopError(GetDesc("没有可挑战的活动关卡 敬请期待"));
        return std::nullopt;
    }
    const bool showsStageBoard = true;
    const bool opensCitySelection = true;
    // The order matches what create reads by position: stage tag first, the show-info flag second,
    // the open-select flag third.
    return Params{rules::MakeStageTag(rules::CITY_TYPE::ACTIVITY, cities.front()->m_nID, 1), showsStageBoard,
                  opensCitySelection};
}

}  // namespace view::chapter
