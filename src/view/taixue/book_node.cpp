/*
 * Fills one row of the book list, or shows its empty look when the book has no template. The row
 * keeps a copy of the book, so a later press reports what was shown last.
 */
#include "view/taixue/book_node.h"

#include "model/core/optional_picture.h"
#include "view/ranger/ranger_looks.h"
#include "view/taixue/shorten.h"

namespace view::taixue {

constexpr int DESC_LIMIT = 20;

VListNode::VListNode(std::function<void(const BookItem&, VListNode&)> onCheck) : m_onCheck(std::move(onCheck)) {
    On("OnCheck", [this] {
        // An empty row's button does nothing, as an id of 0 or less is not reported.
        if (m_book.m_nID > 0) m_onCheck(m_book, *this);
    });
    AddLayout("ccb/taixue/kungfu.ccbi");
}

void VListNode::Show(const BookItem& book, bool isChosen) {
    // Stored even without a template, so a reused row forgets its former book.
    m_book = book;
    m_gou->SetVisible(isChosen);
    m_kungfulayer->SetVisible(book.m_tTmpl != nullptr);
    m_zanwu->SetVisible(book.m_tTmpl == nullptr);
    if (!book.m_tTmpl) return;
    ranger::ShowQualityName(*m_kungfuname, book.m_tTmpl->m_sName, book.m_tTmpl->m_nQuality);
    m_kungfudes->SetText(Shorten(book.m_tTmpl->m_sDesc, DESC_LIMIT));
    if (book.m_tTmpl->m_nIconID != 0)
        m_kungfuimg->SetPicture(LoadIfPresent(fmt::format("view/icon/item/{}.png", book.m_tTmpl->m_nIconID)));
}

void VListNode::PlayChosen() {
    m_gou->SetVisible(true);
    Play("tanchuduigou");
}

}  // namespace view::taixue
