/*
 * Finds the city named by an item's chapter id and asks for the world map at the highest stage
 * reported for it.
 */
#include "view/smithy/source_city.h"

#include "model/chapter/chapter_manager.h"
#include "view/common/dialogs.h"

namespace view::smithy {

void GoToSourceCity(const rules::ItemTmpl& tmpl, const std::function<void()>& beforeLeaving) {
    const auto& campaign = model::FindModel<model::ChapterManager>();
    const rules::CityTmpl* city = campaign.GetCityTmpl(tmpl.m_nChapterId);
    if (!city || campaign.GetCityStatus(tmpl.m_nChapterId) == rules::CITY_STATUS::CLOSE)
        return PopError("关卡尚未开启!");

    // This runs after the check, so a closed city does not make the caller leave its screen.
    if (beforeLeaving) beforeLeaving();
    common::AddNotification(common::NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP,
                            rules::MakeStageTag(city->Key(), campaign.GetMaxStage(city->Key())), true);
}

}  // namespace view::smithy
