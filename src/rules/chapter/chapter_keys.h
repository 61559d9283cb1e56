// The kinds and states of cities, and the numbers that name a city or a stage.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace rules {

enum class CITY_TYPE : int32_t { NORMAL = 1, ELITE = 2, ACTIVITY = 3, END = 4 };
enum class CITY_STATUS : int32_t { CLOSE = 1, OPEN = 2, PASS = 3 };
using STAGE_STATUS = CITY_STATUS;

// The next city of a type has the key + 1.
constexpr int32_t MakeCityKey(CITY_TYPE type, int32_t city) {
    return static_cast<int32_t>(type) << 8 | city;
}

constexpr int32_t MakeStageTag(int32_t cityKey, int32_t stage) {
    return cityKey << 8 | stage;
}

constexpr int32_t MakeStageTag(CITY_TYPE type, int32_t city, int32_t stage) {
    return MakeStageTag(MakeCityKey(type, city), stage);
}

// The parts of a stage tag.
constexpr int32_t CityKeyOf(int32_t stageTag) {
    return stageTag >> 8;
}

constexpr CITY_TYPE CityTypeOf(int32_t stageTag) {
    return static_cast<CITY_TYPE>(stageTag >> 16);
}

constexpr int32_t CityIdOf(int32_t stageTag) {
    return stageTag >> 8 & 0xFF;
}

constexpr int32_t StageIndexOf(int32_t stageTag) {
    return stageTag & 0xFF;
}

// The part "type", "city" or "stage"; 0 for any other, and without a tag.
constexpr int32_t GetIdFromTag(std::string_view part, std::optional<int32_t> stageTag) {
    const int32_t tag = stageTag.value_or(0);
    if (part == "type") return static_cast<int32_t>(CityTypeOf(tag));
    if (part == "city") return CityIdOf(tag);
    return part == "stage" ? StageIndexOf(tag) : 0;
}

}  // namespace rules
