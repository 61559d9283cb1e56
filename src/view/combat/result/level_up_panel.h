// The result screen's panel that says what a new player level has brought.
#pragma once

#include "view/core/prelude.h"

namespace view::combat {

class LevelUpPanel {
public:
    explicit LevelUpPanel(LayoutOwner& screen) : m_screen(screen) {}

    // Fills the panel if the player's level has changed since it was last shown.
    void TakeLevelUp();
    // Does nothing without a new level, or while the panel is up.
    void Present();
    void PresentUnlessSeen();

private:
    void Fill(int32_t level);
    void FitToRows();
    Node& Row(int tag) const;

    LayoutOwner& m_screen;
    bool m_presented = false;

    Outlet<Node> m_nodeLvUp{m_screen, "m_nodeLvUp"};
    Outlet<Layer> m_layerLvUp{m_screen, "m_layerLvUp"};
    Outlet<Label> m_labelNewLv{m_screen, "m_labelNewLv"};
    Outlet<Label> m_labelNewFunc{m_screen, "m_labelNewFunc"};
    Outlet<NineSlice> m_panelLvUp{m_screen, "m_panelLvUp"};
    Outlet<Label> m_labelGoOn{m_screen, "m_labelGoOn"};
};

}  // namespace view::combat
