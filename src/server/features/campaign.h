// What the player has achieved in the campaign: cleared stages, stars, and the tries used today.
#pragma once

#include "message/chapter.h"
#include "rules/chapter/chapter_templates.h"
#include "server/core/feature.h"

namespace server {

// Whatever changes here is pushed.
class Campaign : public Feature {
public:
    using Feature::Feature;

    void Saved(Archive& save) override;
    void Create(Profile profile) override;
    void CatchUp() override;
    void PushLogin() override;

    const rules::ChapterTemplates& Templates() const { return Table(rules::LoadChapterTemplates); }
    bool IsCleared(const rules::StageTmpl& stage) const { return stage.m_nIndex <= Cleared(*stage.m_tCity); }
    bool IsPassed(const rules::CityTmpl& city) const { return Cleared(city) >= city.StageCount(); }
    // Whether all that comes before it is cleared.
    bool IsReached(const rules::StageTmpl& stage) const;
    rules::ChapterStarReward Stars(int32_t cityKey) const;
    // Of all cities.
    int32_t ClearedStages() const;

    // Progress and stars only ever rise.
    void Clear(const rules::StageTmpl& stage);
    void EarnStars(int32_t cityKey, int32_t stars);
    void MarkChestPaid(int32_t cityKey);
    // Refuses the request when a limited stage has fewer left.
    void UseTries(const rules::StageTmpl& stage, int32_t count);

private:
    int32_t Cleared(const rules::CityTmpl& city) const { return base::ValueOr(m_cleared, city.Key()); }
    void PushProgress();
    void PushTries();
    void PushStars();

    // By city key.
    std::map<int32_t, int32_t> m_cleared;
    std::map<int32_t, int32_t> m_stars;
    std::map<int32_t, int32_t> m_starsPaid;

    int64_t m_triesDay = 0;
    std::map<int32_t, int32_t> m_tries;  // By stage tag.
};

}  // namespace server
