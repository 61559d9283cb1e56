#include "model/ranger/ranger_manager.h"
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
    const rules::RangerList rangers = FindModel<model::RangerManager>().GetRangerList(0, 0, 0);
    return rangers.empty() || !rangers.front() ? 0 : rangers.front()->m_nID;
}

}  // namespace view::guide
