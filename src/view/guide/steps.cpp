#include "model/guide/guide_picks.h"
#include "view/guide/chains.h"

namespace view::guide {

void RegisterSteps(model::GuideManager& guide) {
    StepTable steps(guide);
    AddClosingSteps(steps);
    AddOpeningSteps(steps);
    AddReplaySteps(steps);
    AddFirstBattleSteps(steps);
    AddLevelUpSteps(steps);
    AddSecondStageSteps(steps);
    AddStarRewardSteps(steps);
    AddAwakeningSteps(steps);

    // Story, recruiting, composing, lineup, achievements and weapons.
    AddRecruitingSteps(steps);
    AddComposingSteps(steps);
    AddLineupSteps(steps);
    AddAchievementSteps(steps);
    AddWeaponSteps(steps);

    // Strengthening, the arena, the academy's awakening, and the hints.
    AddStrengthenSteps(steps);
    AddArenaSteps(steps);
    AddAcademySteps(steps);
    AddThirdCityStorySteps(steps);
    AddHintSteps(steps);
}

int64_t FirstRangerId() {
    const rules::RangerPtr ranger = model::FirstRanger();
    return ranger ? ranger->m_nID : 0;
}

}  // namespace view::guide
