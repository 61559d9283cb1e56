// What the campaign's chains share: their fixed stages, and challenging one in the player's place.
#pragma once

#include "view/guide/guide_step.h"

namespace view::guide {

// The road's cities and stages; a city's key with stage 0 (the _NEXT ones) is that city at its next stage to play.
inline constexpr int32_t CITY_1 = 0x101;
inline constexpr int32_t CITY_2 = 0x102;
inline constexpr int32_t CITY_3 = 0x103;
inline constexpr int32_t CITY_3_NEXT = 0x10300;
inline constexpr int32_t CITY_4 = 0x104;
inline constexpr int32_t CITY_5 = 0x105;
inline constexpr int32_t CITY_5_NEXT = 0x10500;
inline constexpr int32_t STAGE_1_1 = 0x10101;
inline constexpr int32_t STAGE_1_2 = 0x10102;
inline constexpr int32_t STAGE_3_1 = 0x10301;
inline constexpr int32_t STAGE_4_1 = 0x10401;
inline constexpr int32_t STAGE_5_1 = 0x10501;

// A re-route: from the main menu, the campaign at the first stage, with the main menu as the way back.
void FromHomeToFirstCity(GuideStep& step, std::string_view screen);
// The same, once that city is passed, to the campaign at that stage.
std::function<void(GuideStep&, std::string_view)> FromHomeOncePassed(int32_t cityKey, int32_t stageTag);

// Whether the campaign screen is current and shows that city.
bool ShowsCity(int32_t cityKey);
bool IsCityPassed(int32_t cityKey);

// As the stage board's challenge button does, for that stage whatever the board shows.
void ChallengeStage(int32_t stageTag);

// A step that waits for the stage board to have slid in, under a mask that keeps the screen still meanwhile; its
// reveal takes the mask away. A board without its challenge button does not trigger it.
class StageBoardStep : public GuideStep {
public:
    using GuideStep::GuideStep;

    // The board comes on the campaign screen, whatever city that shows.
    bool Awaits(std::string_view screen) const override;
    void OnStart() override;
    void Trigger() override;

protected:
    void OnShowBtn() override;
    void RemoveMask();

    LayerPtr m_mask;
};

}  // namespace view::guide
