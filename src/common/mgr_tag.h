// The features of the game. The server knows the same numbers; message types and notification tags are built on them.
#pragma once

#include <cstdint>
#include <string>

namespace common {

enum class MGR_TAG : int32_t {
    ACCOUNT = 3,
    CHAT = 4,
    NOTICE = 5,
    PLAYER = 7,
    PLAYERPARAM = 11,
    RANGER = 15,
    LINEUP = 16,
    BUFF = 17,
    CAMERA = 18,
    KUNGFU = 19,
    COMBAT = 20,
    ITEM = 22,
    CHAPTER = 24,
    CURRENCY = 25,
    GUIDE = 26,
    SEEKTALENTS = 28,
    EQUIPMENT = 30,
    FRIEND = 32,
    PRACTICE = 35,
    SHOP = 36,
    ARENA = 37,
    ENERGY = 38,
    CAPTIVE = 39,
    VIP = 40,
    TALK = 41,
    ACTIVITY = 42,
    DRAWRANGER = 43,
    ACHIEVEMENT = 44,
    PLAYERCTRL = 45,
    SYSEVENT = 46,
    MAIL = 48,
    MALL = 49,
    GIFT = 50,
    FIRSTSERVED = 51,
    POTION = 52,
    ITEMCTRL = 53,
    INVADE = 54,
    SIGN = 58,
    TREASURE = 60,
    EXPEDITION = 61,

    // Known to the client alone. They are negative so that no number from a server or a file can mean one of them.
    CONNECT = -1,
    RES = -2,
    CONFIG = -3,
    SCENARIO = -4,
    SETUP = -5,
    ACTIVITYPOINTS = -6,
};

// As the console shows it: a client-only tag by its manager's class name, any other by its number.
inline std::string TagText(MGR_TAG tag) {
    switch (tag) {
        case MGR_TAG::CONNECT: return "ConnectManager";
        case MGR_TAG::RES: return "ResourceManager";
        case MGR_TAG::CONFIG: return "ConfigManager";
        case MGR_TAG::SCENARIO: return "ScenarioManager";
        case MGR_TAG::SETUP: return "SetupManager";
        case MGR_TAG::ACTIVITYPOINTS: return "ActivitypointsManager";
        default: return std::to_string(static_cast<int32_t>(tag));
    }
}

// The n-th message type, notification tag or player parameter of a feature.
constexpr int32_t MakeTag(MGR_TAG feature, int32_t n) {
    return static_cast<int32_t>(feature) << 8 | n;
}

}  // namespace common
