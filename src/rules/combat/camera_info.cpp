/*
 * Files a battle's flat action and cost records into the nested CameraInfo. CreateCameraInfo makes
 * it from the replay's header and the units, AddRoundToCamera sorts in the records, and
 * AddRewardToCamera adds the outcome. Costs stay outside the frames, under the text keys that the
 * records carry.
 */
#include "rules/combat/camera_info.h"

#include <fmt/format.h>

#include <algorithm>

namespace rules {
namespace {

// The reference points into the vector, so the next append to that same vector may invalidate it.
template <class Entry>
Entry& FindOrAppend(std::vector<Entry>& entries, int32_t id) {
    const auto found = std::ranges::find(entries, id, &Entry::m_nID);
    return found != entries.end() ? *found : entries.emplace_back(Entry{.m_nID = id});
}

void File(CameraInfo& camera, const ActionRecord& record) {
    auto& action = FindOrAppend(camera.m_tRounds[record.m_nRoundID], record.m_nActionID);
    auto& frame = FindOrAppend(action.m_tFrames, record.m_nFrameID);
    if (record.m_nUnitType == UNIT_TYPE::TYPE_SOURCE)
        frame.m_source = record;
    else
        frame.m_tTargets[record.m_nUnitID] = record;
    // The main target is kept twice, here and among m_tTargets above.
    if (record.m_nUnitType == UNIT_TYPE::TYPE_MAIN_TARGET) frame.m_mainTarget = record;
}

void File(CameraInfo& camera, const CostRecord& record) {
    auto& costs = camera.m_tCosts[record.m_sKey];
    (record.m_nSrcType == COST_SRC_TYPE::UNIT ? costs.m_tByUnit[record.m_nUnitID] : costs.m_tCommon).push_back(record);
}

}  // namespace

// Doubled braces print as one: round 2, action 5, frame 1 and DO_FIGHTING give
// {"round":2,"action":5,"frame":1,"time":3}.
std::string MakeTimeKey(int32_t roundId, int32_t actionId, int32_t frameId, COMBAT_TIME time) {
    return fmt::format(R"({{"round":{},"action":{},"frame":{},"time":{}}})", roundId, actionId, frameId,
                       static_cast<int32_t>(time));
}

CameraInfo CreateCameraInfo(const Replay& replay, const std::vector<UnitInfo>& units) {
    CameraInfo camera{replay};
    for (const auto& unit : units) camera.m_tUnits[unit.m_nUnitID] = unit;
    return camera;
}

void AddRoundToCamera(CameraInfo* camera, const std::vector<ActionRecord>& actions,
                      const std::vector<CostRecord>& costs) {
    if (!camera) return;
    for (const auto& action : actions) File(*camera, action);
    for (const auto& cost : costs) File(*camera, cost);
}

// A later call replaces the result but appends its rewards to those already there.
void AddRewardToCamera(CameraInfo* camera, RESULT_TYPE result, const std::vector<RewardInfo>& rewards) {
    if (!camera) return;
    camera->m_nResult = result;
    camera->m_tRewards.insert(camera->m_tRewards.end(), rewards.begin(), rewards.end());
}

}  // namespace rules
