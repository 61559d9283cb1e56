// The bases of what is not a whole screen: a node that owns a layout and listens, and a popup over a dimmed screen.
// Both build themselves in their constructor: `cell->Add<VHead>(ranger)`, `CurScene().Add<VItemInfo>(item)`.
#pragma once

#include "view/core/prelude.h"

namespace view {

template <typename NodeKind>
class WidgetOf : public NodeKind, public LayoutOwner, public Listener {
public:
    using NodeKind::NodeKind;

protected:
    // Loads the layout as a child, and gives its root.
    NodePtr AddLayout(const std::string& path) {
        NodePtr root = LoadLayout(path);
        this->AddChild(root);
        return root;
    }

    // A removed widget hears nothing more, whoever still holds it.
    void OnCleanUp() override { StopListening(); }
};

using Widget = WidgetOf<Node>;

// Covers the screen in translucent black and swallows every touch at `priority`. Its own controls need that priority
// or a lower one; AddLayout gives it to the layout's menus that have a higher one. Its layout's OnClose closes it;
// a popup that wants more binds OnClose itself before it loads the layout, since a layout keeps the function bound
// when it was loaded.
class Popup : public WidgetOf<ColorLayer> {
public:
    explicit Popup(int priority, uint8_t dimming = 100) : WidgetOf(WithAlpha(kBlack, dimming)) {
        SwallowTouches(priority);
        Offer("OnClose", [this] { Close(); });
    }

    void Close() { RemoveFromParent(); }

protected:
    // A menu that heard after the popup's own layer would never hear at all.
    NodePtr AddLayout(const std::string& path) {
        NodePtr root = WidgetOf::AddLayout(path);
        root->Visit([priority = TouchPriority()](Node& node) {
            auto* menu = dynamic_cast<Menu*>(&node);
            if (menu && menu->TouchPriority() > priority) menu->SetTouchPriority(priority);
        });
        return root;
    }
};

}  // namespace view
