/*
 * Keeps tabs, their captions and, if there are any, their pages in step through shared tags.
 */
#include "view/common/tab_bar.h"

#include "view/common/label_colors.h"

namespace view {

constexpr double CHOSEN_STROKE_WIDTH = 4;

void TabBar::Choose(int tag) {
    m_chosen = tag;
    for (const platform::MenuItemPtr& item : m_menuTab->Items()) {
        const bool isChosen = item->Tag() == tag;
        // The chosen tab is disabled, so it can't be tapped again while its page is showing.
        item->SetEnabled(!isChosen);
        // Looks the caption up by the item's tag, so each tab needs a caption with the same tag.
        SetColors(m_labelTab->Child<platform::Label>(item->Tag()), isChosen ? platform::kWhite : m_look.idleFill,
                  m_look.stroke, isChosen ? CHOSEN_STROKE_WIDTH : 0);
    }
    if (!m_pages) return;
    for (const platform::NodePtr& page : (*m_pages)->Children()) page->SetVisible(page->Tag() == tag);
}

// Asks `isOpen` separately for tabs and captions, so it must answer alike for the same tag. The
// chosen tab and the pages don't change.
void TabBar::Gate(const std::function<bool(int tag)>& isOpen) const {
    for (const platform::MenuItemPtr& item : m_menuTab->Items()) item->SetVisible(isOpen(item->Tag()));
    for (const platform::NodePtr& caption : m_labelTab->Children()) caption->SetVisible(isOpen(caption->Tag()));
}

}  // namespace view
