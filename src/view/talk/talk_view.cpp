/*
 * Keeps a column of line widgets in step with the stored talk of one channel. ShowNewLines runs
 * once on opening and again for each new-message notification. It changes m_lines and the table
 * together, because the table's callbacks read counts, sizes and cells straight from m_lines.
 */
#include "view/talk/talk_view.h"

#include <algorithm>

#include "view/talk/talk_line.h"

namespace view::talk {

VTalkView::VTalkView() {
    On("OnClickTab", [] {});  // There is only the one channel to choose.
    On("OnSend", [this] { OnSend(); });
    On("OnShow", [this] { SetOpen(true); });
    On("OnHide", [this] { SetOpen(false); });
    AddLayout("ccb/talk/talkview.ccbi");
    SetSwallows(true);
    m_editTalk->SetMaxLength(FindModel<TalkManager>().m_nMaxText);

    m_list = OldTableView::Init({.NumberOfCells = [this] { return static_cast<int>(m_lines.size()); },
                                 .CellSize = [this](int index) { return m_lines.at(index - 1)->ContentSize(); },
                                 .CellAtIndex = [this](int index, const NodePtr&) { return m_lines.at(index - 1); }},
                                *m_scrollView);
    ShowNewLines();
    Listen(NOTIFY_TAG::TALK_NEW_MESSAGE, [this] { ShowNewLines(); });
}

// The line shows when the server sends it back.
void VTalkView::OnSend() {
    const std::string text = m_editTalk->Text();
    if (text.empty()) return;
    SendMsg(message::MsgDoSendTalk{.m_nChannel = CHANNEL, .m_sContent = text});
    m_editTalk->SetText("");
}

// Touch is enabled with the drawer open and disabled with it hidden, so the closed panel leaves
// touches to what lies beneath.
void VTalkView::SetOpen(bool isOpen) {
    Play(isOpen ? "show" : "hide");
    m_nodeEditBox->SetVisible(isOpen);
    SetTouchEnabled(isOpen);
    DispatchNotification(NOTIFY_TAG::MAIL_MAIN_TALK, isOpen ? 0 : 1);
}

// Any number of lines may have come since the last time.
void VTalkView::ShowNewLines() {
    const TalkList& stored = FindModel<TalkManager>().GetTalkList(CHANNEL);
    // The stored list runs from newest to oldest. With D, C, B, A stored and B shown last, the
    // walk starts at B and steps back to C, then D, putting each on top. If the last shown line is
    // not found, as on the first call, the walk starts at the end and adds every stored line.
    for (auto line = std::ranges::find(stored, m_newestShown); line != stored.begin();) {
        m_newestShown = *--line;
        m_lines.push_front(std::make_shared<VTalkLine>(*m_newestShown));
        m_list->InsertCellAtIndex(1);
    }
    // Drops the oldest lines that the store no longer holds. After pop_back, size + 1 is the old
    // last index: 51 lines become 50, and cell 51 goes.
    while (m_lines.size() > stored.size()) {
        m_lines.pop_back();
        m_list->RemoveCellAtIndex(static_cast<int>(m_lines.size()) + 1);
    }
    // This runs on each call, so a player who has scrolled away is brought back.
    m_scrollView->SetOffset(m_scrollView->MinOffset());
}

}  // namespace view::talk
