// The drawer that slides out with the idle rangers, strongest on the terrain first.
#pragma once

#include "view/core/prelude.h"
#include "view/lineup/drag_layer.h"
#include "view/lineup/lineup_editor.h"

namespace view::lineup {

class Drawer {
public:
    // The tags of its two buttons.
    static constexpr int OPEN = 1;
    static constexpr int CLOSE = 2;

    // Works on the screen's loaded layout, and starts closed.
    Drawer(const LayoutOwner& screen, LineupEditor& editor, VDragLayer& dragLayer);

    bool IsShown() const { return m_list->IsVisible(); }
    void Reload(rules::TERRAIN_TYPE terrain);
    // From where it stands, also in the middle of a slide.
    void Slide(bool open);

private:
    NodePtr MakeRow(int index, const NodePtr& old);
    void MoveBy(double step);
    // An open drawer with nobody in it says why, rather than stand empty.
    void ShowWhetherEmpty();

    LineupEditor& m_editor;
    VDragLayer& m_dragLayer;
    NodePtr m_nodeSlider;
    NodePtr m_sprBGSlider;
    NodePtr m_labelNoIdle;
    MenuPtr m_menuSlider;
    TableViewPtr m_list;
    rules::RangerList m_idle;
    rules::TERRAIN_TYPE m_terrain = rules::TERRAIN_TYPE::GRASS;
};

}  // namespace view::lineup
