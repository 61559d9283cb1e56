/*
 * Keeps the gate and the destination of each town building together. LockOf turns a guide flag or
 * a minimum player level into the texts for a badge, and an empty optional means that the building
 * is open. OpenBuilding asks LockOf again at the tap, toasts on a lock, and otherwise queues the
 * building's screen through LeaveFor.
 */
#include "view/mainmenu/buildings.h"

#include "message/arena.h"
#include "model/chapter/chapter_manager.h"
#include "model/player/player_manager.h"
#include "view/mainmenu/ways_out.h"

namespace view::mainmenu {
namespace {

using Lock = std::optional<std::vector<std::string>>;

constexpr int kActivityPointsLevel = 20;
constexpr int kActivityCityLevel = 15;

Lock GuideLock(MGR_TAG system) {
    const auto& guide = FindModel<GuideManager>();
    if (guide.IsSystemOpen(system)) return std::nullopt;
    return std::vector{guide.GetOpenDesc(system)};
}

// The bound is inclusive: with a gate of 20, level 20 gives no lock and level 19 gives the single
// text "20".
Lock LevelLock(int level) {
    if (FindModel<PlayerManager>().Level() >= level) return std::nullopt;
    return std::vector{std::to_string(level)};
}

void EnterArena() {
    SendMsg(message::MsgDoInfoEnemy{});
    LeaveFor(NOTIFY_TAG::ARENA_MAINVIEW_OPEN);
}

void EnterActivityCity() {
    const auto cities = FindModel<ChapterManager>().GetOpenCities(rules::CITY_TYPE::ACTIVITY);
    // Without an open city there is no front() to read, so the player gets a message and stays in
    // the town.
    if (cities.empty()) return VPopError::PopError(GetDesc("没有可挑战的活动关卡 敬请期待"));
    const int32_t firstStage = rules::MakeStageTag(rules::CITY_TYPE::ACTIVITY, cities.front()->m_nID, 1);
    const bool showsStageBoard = true;
    const bool opensCitySelection = true;
    LeaveFor(NOTIFY_TAG::VCHAPTER_OPEN_WORLDMAP, firstStage, showsStageBoard, opensCitySelection);
}

}  // namespace

Lock LockOf(Building building) {
    switch (building) {
        case Building::Recruitment: return GuideLock(MGR_TAG::DRAWRANGER);
        case Building::ActivityPoints: return LevelLock(kActivityPointsLevel);
        case Building::Arena: return GuideLock(MGR_TAG::ARENA);
        case Building::ActivityCity: return LevelLock(kActivityCityLevel);
        // Treasure and Expedition end up here, so they stay shut. The notice is split into four
        // texts, one character for each label of the badge.
        default: return std::vector<std::string>{"暂", "未", "开", "启"};
    }
}

void OpenBuilding(Building building) {
    if (LockOf(building)) return ToastNotOpen();
    switch (building) {
        case Building::Recruitment: return LeaveFor(NOTIFY_TAG::DRAWRANGER_MAINVIEW_OPEN);
        case Building::ActivityPoints: return LeaveFor(NOTIFY_TAG::VIEW_VACTIVITYPOINTSMAIN);
        case Building::Arena: return EnterArena();
        case Building::ActivityCity: return EnterActivityCity();
        default: return;
    }
}

}  // namespace view::mainmenu
