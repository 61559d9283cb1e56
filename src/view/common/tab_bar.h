// The row of tabs at the top of a screen: the chosen tab's button cannot be pressed again, its caption stands out,
// and only its page shows.
#pragma once

#include <functional>
#include <optional>

#include "platform/control/menu.h"
#include "platform/layout/layout_owner.h"

namespace view {

// By the names that every tabbed layout uses: the buttons are the items of `m_menuTab`, and `m_labelTab` holds a
// caption under each button's tag. The pages, when the owner's layout has a node of them (`pages` names it, and
// must outlive the bar), are its children under the same tags. A screen binds "OnClickTab" itself, since what a
// tab means is the screen's.
class TabBar {
public:
    struct Look {
        base::Color idleFill;
        base::Color stroke;  // Drawn around the chosen caption alone.
    };
    static constexpr Look GILT{{0xb5, 0xb5, 0xb5}, {0x8f, 0x61, 0x15}};
    static constexpr Look PLAIN{{166, 166, 166}, {0, 0, 0}};

    TabBar(const platform::LayoutOwner& owner, const char* pages, Look look = GILT)
        : m_look(look), m_menuTab(owner, "m_menuTab"), m_labelTab(owner, "m_labelTab") {
        if (pages) m_pages.emplace(owner, pages);
    }

    void Choose(int tag);
    int Chosen() const { return m_chosen; }
    bool HasPage(int tag) const { return m_pages && (*m_pages)->ChildByTag(tag) != nullptr; }

    // Hides the buttons and captions of the tabs that are not open.
    void Gate(const std::function<bool(int tag)>& isOpen) const;

private:
    std::optional<platform::Outlet<platform::Node>> m_pages;
    Look m_look;
    int m_chosen = 0;

    platform::Outlet<platform::Menu> m_menuTab;
    platform::Outlet<platform::Node> m_labelTab;
};

}  // namespace view
