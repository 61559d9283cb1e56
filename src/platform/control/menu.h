// Lets the MenuItems among its children be tapped. It claims and swallows a touch only on a visible, enabled item.
#pragma once

#include "platform/control/control.h"
#include "platform/control/menu_item.h"

namespace platform {

class Menu : public Control {
public:
    Menu() { SetSwallows(true); }

    std::vector<MenuItemPtr> Items() const;
    // Raises a script error when no item has the tag.
    MenuItem& Item(int tag) const;
    // The topmost item that can be tapped there, or null.
    MenuItemPtr ItemAt(Point world) const;

    bool OnTouchBegan(const Touch& touch) override;
    void OnTouchMoved(const Touch& touch) override;
    void OnTouchEnded(const Touch& touch) override;
    void OnTouchCancelled(const Touch& /*touch*/) override { Release(); }

protected:
    bool Takes(Point world) const override { return ItemAt(world) != nullptr; }
    void OnExit() override { Release(); }

private:
    bool IsOnHeldItem(Point world) const;
    MenuItemPtr Release();

    MenuItemPtr m_held;
};

using MenuPtr = std::shared_ptr<Menu>;

}  // namespace platform
