/*
 * Shows one book's name in its quality's style and its icon on a veiled popup, which the layout's
 * DesSelf callback closes.
 */
#include "view/taixue/pop_book.h"

#include "model/core/optional_picture.h"
#include "view/ranger/ranger_looks.h"

namespace view::taixue {

constexpr int LAYOUT_Z = 9999;

VPopBook::VPopBook(const BookItem& book) : VeiledPopup(SCROLL_PRIORITY) {
    SetName(std::string(NAME));
    On("DesSelf", [this] { Close(); });
    NodePtr root = AddLayout("ccb/taixue/popbook.ccbi");
    root->SetZ(LAYOUT_Z);
    // Without a template the popup still opens, with the layout's own name and picture.
    if (!book.m_tTmpl) return;
    ranger::ShowQualityName(*m_name, book.m_tTmpl->m_sName, book.m_tTmpl->m_nQuality);
    m_kungfuimg->SetPicture(LoadIfPresent(fmt::format("view/icon/item/{}.png", book.m_tTmpl->m_nIconID)));
}

}  // namespace view::taixue
