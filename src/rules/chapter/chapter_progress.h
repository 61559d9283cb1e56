// How far the player has come, and the status of every city and stage that follows from it.
#pragma once

#include <set>

#include "rules/chapter/chapter_templates.h"

namespace rules {

// Progress counts cleared stages: at stage n, the next to fight is n + 1.
class ChapterProgress : public ChapterTemplates {
public:
    using CityList = std::vector<const CityTmpl*>;

    explicit ChapterProgress(ChapterTemplates templates) : ChapterTemplates(std::move(templates)) {}

    // CLOSE for an unknown key. Neither the server's closed list nor the player's level is looked at.
    CITY_STATUS GetCityStatus(int32_t cityKey) const;
    STAGE_STATUS GetStageStatus(int32_t stageTag) const;
    // The cleared stages. They differ only for a passed activity city, where the second gives the last progress pushed.
    int32_t GetMaxStage(int32_t cityKey) const;
    int32_t GetStageByCityKey(int32_t cityKey) const;
    // Empty until the lists are built.
    CityList GetOpenCities(CITY_TYPE type) const { return base::ValueOr(m_tOpenCityMap, type); }

    // Takes the stage tags of a progress push. The first builds the lists; later ones only extend them.
    void Advance(const std::vector<int32_t>& stageTags);
    // Closes these cities and opens all others.
    void SetClosedCities(const std::set<int32_t>& cityKeys);

    void UpdateOpenCity();
    void FreshActivityStage();
    static bool CompareFunc(const CityTmpl* first, const CityTmpl* second) { return first->m_nID < second->m_nID; }

    std::map<CITY_TYPE, int32_t> m_Position;  // Normal and elite: the tag of the highest cleared stage.
    std::map<int32_t, int32_t> m_Progress;    // Activity cities: the highest cleared stage, by city key.
    // Normal and elite: the cities reached, by id. Activity: the visible ones, with the closed ones last.
    std::map<CITY_TYPE, CityList> m_tOpenCityMap;

private:
    CITY_STATUS StatusByProgress(const CityTmpl& city) const;
    bool IsLastStage(int32_t stageTag) const;
    int32_t StoredProgress(const CityTmpl& city) const;
    void ExtendOpenList(CityList& list, int32_t position);
};

}  // namespace rules
