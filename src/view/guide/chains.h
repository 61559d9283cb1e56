// The chains of guide steps, a file (or folder) each: each adds its rows through one line of steps.cpp.
#pragma once

#include "view/guide/step_table.h"

namespace view::guide {

// The two steps that no chain uses.
void AddClosingSteps(StepTable& steps);
// The opening: dialogues, the scripted battle, the legion's name; and its replay with the battle hint.
void AddOpeningSteps(StepTable& steps);
void AddReplaySteps(StepTable& steps);
// Into the campaign, levelling up, the second stage, the star chest and awakening.
void AddFirstBattleSteps(StepTable& steps);
void AddLevelUpSteps(StepTable& steps);
void AddSecondStageSteps(StepTable& steps);
void AddStarRewardSteps(StepTable& steps);
void AddAwakeningSteps(StepTable& steps);

// Story, recruiting, composing, lineup, achievements and weapons.
void AddRecruitingSteps(StepTable& steps);
void AddComposingSteps(StepTable& steps);
void AddLineupSteps(StepTable& steps);
void AddAchievementSteps(StepTable& steps);
void AddWeaponSteps(StepTable& steps);

// Strengthening, the arena, the academy's awakening, and the hints.
void AddStrengthenSteps(StepTable& steps);
void AddArenaSteps(StepTable& steps);
void AddAcademySteps(StepTable& steps);
void AddThirdCityStorySteps(StepTable& steps);
void AddHintSteps(StepTable& steps);

}  // namespace view::guide
