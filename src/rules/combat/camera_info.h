// A battle recorded frame by frame, filed for replaying.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "rules/combat/combat_start.h"

namespace rules {

// A unit's part in one frame.
enum class UNIT_TYPE : int32_t { TYPE_SOURCE = 1, TYPE_TARGET = 2, TYPE_MAIN_TARGET = 3 };

// The kind of an action.
enum class SOURCE_TYPE : int32_t { NORMAL_ATK = 1, NORMAL_BACK, SPECIAL_SKILL, DO_NOTHING, PUZZLED };

// The phases of an action.
enum class COMBAT_TIME : int32_t {
    BEFORE_FIGHTBACK,
    BEFORE_ACTION,
    BEFORE_FIGHT,
    DO_FIGHTING,
    AFTER_FIGHT,
    DO_FIGHTBACK,
    AFTER_FIGHTBACK,
    AFTER_ACTION,
};

struct ActionRecord {
    int32_t m_nRoundID = 0;
    int32_t m_nActionID = 0;
    int32_t m_nFrameID = 0;
    int64_t m_nUnitID = 0;
    UNIT_TYPE m_nUnitType{};
};

struct CostRecord {
    std::string m_sKey;  // From MakeTimeKey.
    int64_t m_nUnitID = 0;
    COST_SRC_TYPE m_nSrcType{};
    CHANGE_TYPE m_nType{};
    double m_nValue = 0;
};

struct CameraFrame {
    int32_t m_nID = 0;
    std::optional<ActionRecord> m_source;
    std::optional<ActionRecord> m_mainTarget;
    std::map<int64_t, ActionRecord> m_tTargets;
};

struct CameraAction {
    int32_t m_nID = 0;
    std::vector<CameraFrame> m_tFrames;  // In the order in which they first appeared, as are a round's actions.
};

struct CameraCosts {
    std::map<int64_t, std::vector<CostRecord>> m_tByUnit;  // Those that hits caused.
    std::vector<CostRecord> m_tCommon;
};

struct Replay {
    int64_t m_nID = 0;
    int32_t m_nSource = 0;
    int32_t m_nImageID = 0;
    std::string m_sAtkName;
    std::string m_sDefName;
    int32_t m_nAtkInitSuper = 0;
    int32_t m_nDefInitSuper = 0;
};

struct CameraInfo : Replay {
    std::map<int64_t, UnitInfo> m_tUnits;
    std::map<int32_t, std::vector<CameraAction>> m_tRounds;
    std::map<std::string, CameraCosts> m_tCosts;
    std::vector<RewardInfo> m_tRewards;
    RESULT_TYPE m_nResult = RESULT_TYPE::UNKNOWN;
};

std::string MakeTimeKey(int32_t roundId, int32_t actionId, int32_t frameId, COMBAT_TIME time);

CameraInfo CreateCameraInfo(const Replay& replay, const std::vector<UnitInfo>& units);
// Both do nothing without a camera.
void AddRoundToCamera(CameraInfo* camera, const std::vector<ActionRecord>& actions,
                      const std::vector<CostRecord>& costs);
void AddRewardToCamera(CameraInfo* camera, RESULT_TYPE result, const std::vector<RewardInfo>& rewards);

}  // namespace rules
