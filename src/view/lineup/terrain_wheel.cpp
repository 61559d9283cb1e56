/*
 * Turns swipes and calls of Switch into quarter turns of the wheel. The wheel follows the finger
 * around its resting angle; Switch then picks the new terrain and angle, and Settle shows the
 * terrain's picture and tells the screen.
 */
#include "view/lineup/terrain_wheel.h"

#include <fmt/format.h>

namespace view::lineup {
namespace {

using ranger::SWITCH;

constexpr int TERRAINS = 4;
constexpr double QUARTER = 90;
constexpr double TURN_TIME = 0.5;
constexpr base::Rect SWIPE_AREA{340, 0, 600, 530};

}  // namespace

TerrainWheel::TerrainWheel(const LayoutOwner& screen, std::function<void()> onSettled)
    : m_sprRotate(screen.Member("m_sprRotate")),
      m_sprTerrain(screen.Member<Sprite>("m_sprTerrain")),
      m_layerRotate(screen.Member<Layer>("m_layerRotate")),
      m_onSettled(std::move(onSettled)),
      m_restAngle(m_sprRotate->Rotation()) {
    const auto follow = [this](double distance) {
        m_sprRotate->StopAllActions();
        // A swipe across the whole design width turns the wheel by 90 degrees, one across half of
        // it by 45.
        m_sprRotate->SetRotation(m_restAngle + distance / kDesignSize.width * QUARTER);
    };
    TouchHandler swipe = ranger::SwipeHandler(follow, [this](SWITCH direction) { Switch(direction); });
    swipe.covers = [this](base::Point point) { return SWIPE_AREA.Contains(m_layerRotate->ToLocal(point)); };
    m_layerRotate->HandleTouches(std::move(swipe));
}

void TerrainWheel::Switch(SWITCH direction) {
    m_terrain = rules::TERRAIN_TYPE{ranger::StepInRing(static_cast<int>(m_terrain), TERRAINS, direction)};
    if (direction == SWITCH::LEFT) m_restAngle -= QUARTER;
    if (direction == SWITCH::RIGHT) m_restAngle += QUARTER;

    // A wheel already at its angle takes no time, yet the sequence still runs, so that Settle is
    // reached.
    const double time = m_sprRotate->Rotation() == m_restAngle ? 0 : TURN_TIME;
    // This also drops the Settle of a turn still running: two quick steps to the right from 0
    // settle once, at 180.
    m_sprRotate->StopAllActions();
    m_sprRotate->Run(Sequence(EaseOut(RotateTo(time, m_restAngle)), Call([this] { Settle(); })));
}

void TerrainWheel::Settle() {
    if (m_restAngle > 360) m_restAngle = std::fmod(m_restAngle, 360);
    m_sprRotate->SetRotation(m_restAngle);
    m_sprTerrain->SetPicture(fmt::format("view/lineup/terrain_{}.png", static_cast<int>(m_terrain)));
    m_onSettled();
}

}  // namespace view::lineup
