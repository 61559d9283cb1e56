/*
 * Works out which cities and stages are closed, open or passed from the player's progress. Normal
 * and elite cities share one position per type, the tag of the last cleared stage, while activity
 * cities store a cleared stage each. UpdateOpenCity derives the statuses and builds the open
 * lists, and Advance then moves both forward. The status queries read the status kept in the city,
 * so they depend on those steps having run. The lists point into m_ChapterTmplMap, whose entries
 * must stay in place.
 */
#include "rules/chapter/chapter_progress.h"

#include <algorithm>

namespace rules {

using enum CITY_STATUS;

CITY_STATUS ChapterProgress::GetCityStatus(int32_t cityKey) const {
    const CityTmpl* city = GetCityTmpl(cityKey);
    return city ? city->m_nStatus : CLOSE;
}

STAGE_STATUS ChapterProgress::GetStageStatus(int32_t stageTag) const {
    const int32_t cityKey = CityKeyOf(stageTag);
    // A closed or passed city settles the answer for all its stages; just an open one needs the
    // stage compared.
    if (const CITY_STATUS status = GetCityStatus(cityKey); status != OPEN) return status;

    const int32_t index = StageIndexOf(stageTag);
    const int32_t* position = base::Find(m_Position, CityTypeOf(stageTag));
    if (position && CityKeyOf(*position) > cityKey) return PASS;
    // A position in the city directly before is let through, because clearing that city's last
    // stage opens this one.
    if (position && CityKeyOf(*position) < cityKey - 1) return CLOSE;

    // With the position at stage 3 of this city, stages 1 to 3 are passed, 4 is open and 5 is
    // closed. With the position still in the city before, nothing is cleared and stage 1 is open.
    const bool isStarted = CityTypeOf(stageTag) == CITY_TYPE::ACTIVITY || (position && CityKeyOf(*position) == cityKey);
    const int32_t cleared = GetMaxStage(cityKey);
    if (isStarted && index <= cleared) return PASS;
    return index == cleared + 1 ? OPEN : CLOSE;
}

int32_t ChapterProgress::GetMaxStage(int32_t cityKey) const {
    const CityTmpl* city = GetCityTmpl(cityKey);
    if (!city || city->m_nStatus == CLOSE) return 0;
    // A passed city reports its full count, since the position may have moved on to a later city
    // and no longer tells of this one.
    return city->m_nStatus == PASS ? city->StageCount() : StoredProgress(*city);
}

int32_t ChapterProgress::GetStageByCityKey(int32_t cityKey) const {
    const CityTmpl* city = GetCityTmpl(cityKey);
    // An activity city answers with its stored stage whatever its status.
    return city && city->m_nType == CITY_TYPE::ACTIVITY ? StoredProgress(*city) : GetMaxStage(cityKey);
}

int32_t ChapterProgress::StoredProgress(const CityTmpl& city) const {
    if (city.m_nType == CITY_TYPE::ACTIVITY) return base::ValueOr(m_Progress, city.Key());
    const int32_t position = base::ValueOr(m_Position, city.m_nType);
    // A position in another city counts as no progress here. Without any position the tag is 0,
    // and its city key 0 matches no city, as types start at 1.
    return CityKeyOf(position) == city.Key() ? StageIndexOf(position) : 0;
}

bool ChapterProgress::IsLastStage(int32_t stageTag) const {
    const CityTmpl* city = GetCityTmpl(CityKeyOf(stageTag));
    return city && StageIndexOf(stageTag) == city->StageCount();
}

void ChapterProgress::Advance(const std::vector<int32_t>& stageTags) {
    bool hasPosition = false;
    for (const int32_t tag : stageTags) {
        const CITY_TYPE type = CityTypeOf(tag);
        if (type == CITY_TYPE::NORMAL || type == CITY_TYPE::ELITE) {
            // The newest tag simply replaces the old one; it is not checked for being further on.
            m_Position[type] = tag;
            hasPosition = true;
        } else if (type == CITY_TYPE::ACTIVITY) {
            m_Progress[CityKeyOf(tag)] = StageIndexOf(tag);
            // The status is set here because lists that are already built are not derived again
            // below.
            if (IsLastStage(tag)) m_ChapterTmplMap.at(CityKeyOf(tag)).m_nStatus = PASS;
        }
    }
    // UpdateOpenCity enters three types even when their lists are empty, so an empty map means it
    // has not run yet.
    if (m_tOpenCityMap.empty()) {
        UpdateOpenCity();
    } else if (hasPosition) {
        // Unchanged positions are passed too, which is harmless: they add no city a second time.
        for (const auto& [type, position] : m_Position) ExtendOpenList(m_tOpenCityMap[type], position);
    }
}

// The cities that a position skips are not added.
void ChapterProgress::ExtendOpenList(CityList& list, int32_t position) {
    if (list.empty()) return;
    const int32_t lastKey = list.back()->Key();
    const int32_t cityKey = CityKeyOf(position);
    // Say city 2 is the last listed and has 5 stages. Position 2-3 changes nothing, 2-5 passes
    // city 2 and opens city 3, and 4-1 passes city 2 and opens city 4.
    const bool clearsLast = cityKey == lastKey && IsLastStage(position);
    if (cityKey <= lastKey && !clearsLast) return;

    m_ChapterTmplMap.at(lastKey).m_nStatus = PASS;
    // Its id is above that of every listed city, so the list stays sorted.
    if (CityTmpl* reached = base::Find(m_ChapterTmplMap, clearsLast ? cityKey + 1 : cityKey)) {
        reached->m_nStatus = OPEN;
        list.push_back(reached);
    }
}

void ChapterProgress::SetClosedCities(const std::set<int32_t>& cityKeys) {
    // This flag is separate from m_nStatus: closing a city here alters its place in the activity
    // list, not its progress.
    for (auto& [key, city] : m_ChapterTmplMap) city.m_bIsOpen = !cityKeys.contains(key);
    FreshActivityStage();
}

void ChapterProgress::UpdateOpenCity() {
    // Old lists are dropped first, so a repeated call leaves no duplicates. Cities of other types
    // and invisible ones are skipped and keep their status.
    m_tOpenCityMap = {{CITY_TYPE::NORMAL, {}}, {CITY_TYPE::ELITE, {}}, {CITY_TYPE::ACTIVITY, {}}};
    for (auto& [key, city] : m_ChapterTmplMap) {
        CityList* list = base::Find(m_tOpenCityMap, city.m_nType);
        if (!list || !city.m_bVisible) continue;
        city.m_nStatus = StatusByProgress(city);
        // ExtendOpenList takes the back of a list as the furthest city, so normal and elite cities
        // must arrive in ascending key order.
        if (city.m_nStatus != CLOSE) list->push_back(&city);
    }
    FreshActivityStage();
}

CITY_STATUS ChapterProgress::StatusByProgress(const CityTmpl& city) const {
    // The default -1 keeps a city without a record from counting as passed, even if it has no
    // stages. Activity cities are not closed by progress.
    if (city.m_nType == CITY_TYPE::ACTIVITY)
        return base::ValueOr(m_Progress, city.Key(), -1) == city.StageCount() ? PASS : OPEN;

    const int32_t* position = base::Find(m_Position, city.m_nType);
    if (!position) return city.m_nID == m_tFirstIdPerType.at(city.m_nType) ? OPEN : CLOSE;
    // Clearing the last stage moves the fight to the next id: in city 3 with 5 stages, position
    // 3-4 leaves city 3 open, while 3-5 passes it and opens city 4.
    const int32_t nextToFight = CityIdOf(*position) + (IsLastStage(*position) ? 1 : 0);
    if (city.m_nID < nextToFight) return PASS;
    return city.m_nID == nextToFight ? OPEN : CLOSE;
}

void ChapterProgress::FreshActivityStage() {
    CityList* list = base::Find(m_tOpenCityMap, CITY_TYPE::ACTIVITY);
    if (!list) return;
    // Cities flagged open come first; CompareFunc orders those with equal flags.
    std::ranges::sort(*list, [](const CityTmpl* first, const CityTmpl* second) {
        return first->m_bIsOpen != second->m_bIsOpen ? first->m_bIsOpen : CompareFunc(first, second);
    });
}

}  // namespace rules
