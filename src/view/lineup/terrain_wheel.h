// The wheel that chooses the terrain on which power is previewed: a quarter turn for each.
#pragma once

#include "rules/ranger/ranger_enum.h"
#include "view/core/prelude.h"
#include "view/ranger/swipe.h"

namespace view::lineup {

class TerrainWheel {
public:
    // Works on the screen's loaded layout. `onSettled` runs at the end of every switch.
    TerrainWheel(const LayoutOwner& screen, std::function<void()> onSettled);

    // It changes as soon as a turn starts.
    rules::TERRAIN_TYPE Terrain() const { return m_terrain; }
    void Switch(ranger::SWITCH direction);
    void SetTouchEnabled(bool enabled) { m_layerRotate->SetTouchEnabled(enabled); }

private:
    void Settle();

    NodePtr m_sprRotate;
    SpritePtr m_sprTerrain;
    LayerPtr m_layerRotate;
    std::function<void()> m_onSettled;
    rules::TERRAIN_TYPE m_terrain = rules::TERRAIN_TYPE::GRASS;
    double m_restAngle;  // The angle of m_terrain, so that turns which overlap cannot part the two.
};

}  // namespace view::lineup
