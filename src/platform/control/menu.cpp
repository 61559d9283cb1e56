/*
 * Follows one held item from touch to release. OnTouchBegan picks and presses it, moves switch its
 * pressed look as the finger leaves and returns, and the end activates it only if the finger is
 * still on it. Release drops the hold and the pressed look together, also on a cancel or an exit.
 */
#include "platform/control/menu.h"

#include "base/script_error.h"
#include "platform/control/scroll_view.h"
#include "platform/engine.h"

namespace platform {

std::vector<MenuItemPtr> Menu::Items() const {
    std::vector<MenuItemPtr> items;
    for (const NodePtr& child : Children()) {
        if (auto item = std::dynamic_pointer_cast<MenuItem>(child)) items.push_back(std::move(item));
    }
    return items;
}

MenuItem& Menu::Item(int tag) const {
    const MenuItemPtr item = ChildByTag<MenuItem>(tag);
    if (!item) base::Raise("the menu {} has no item with the tag {}", Name(), tag);
    return *item;
}

MenuItemPtr Menu::ItemAt(Point world) const {
    MenuItemPtr topmost;
    for (const MenuItemPtr& item : Items()) {
        // No early exit: a later child lies above an earlier one, so the last match wins.
        if (item->IsVisible() && item->IsEnabled() && item->Contains(world)) topmost = item;
    }
    return topmost;
}

bool Menu::OnTouchBegan(const Touch& touch) {
    Release();
    m_held = ItemAt(touch.position);
    if (!m_held) return false;
    m_held->SetPressed(true);

    // A drag that starts on a button must still scroll the list around it, whichever of the two hears first.
    for (Node* above = Parent(); above; above = above->Parent()) {
        auto* list = dynamic_cast<ScrollView*>(above);
        if (list && list->IsTouchEnabled()) Engine::Current().Touches().OfferTo(*list);
    }
    return true;
}

void Menu::OnTouchMoved(const Touch& touch) {
    if (m_held) m_held->SetPressed(IsOnHeldItem(touch.position));
}

void Menu::OnTouchEnded(const Touch& touch) {
    // Asked before Release, which empties m_held. The callback runs last, when the menu no longer
    // holds anything.
    const bool fires = IsOnHeldItem(touch.position);
    const MenuItemPtr item = Release();
    if (fires) item->Activate();
}

bool Menu::IsOnHeldItem(Point world) const {
    return m_held && IsTouchEnabled() && Covers(world) && ItemAt(world) == m_held;
}

MenuItemPtr Menu::Release() {
    if (m_held) m_held->SetPressed(false);
    return std::exchange(m_held, nullptr);
}

}  // namespace platform
