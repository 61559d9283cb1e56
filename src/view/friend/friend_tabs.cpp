/*
 * Shows the friends, the applications and the search results from the records in the friend
 * manager, and follows its notifications. The data sources keep no records but ask the manager
 * again for each count and each cell. Friends and applications change cell by cell through
 * Follow(), while a search answer replaces all rows.
 */
#include "view/friend/friend_tabs.h"

#include "common/localization.h"
#include "model/friend/friend_manager.h"
#include "view/friend/friend_rows.h"

namespace view::friends {
namespace {

constexpr Size kRowSize{934, 122};
using UPDATE_TYPE = FriendManager::UPDATE_TYPE;

FriendManager& Friends() {
    return FindModel<FriendManager>();
}

// A list of the records at the moment the data source is asked.
template <typename Row>
DataSource RowsOf(const std::function<std::vector<message::SimpleInfo>()>& records) {
    // The lambdas copy the function, because the parameter is only a reference and the table asks
    // long after this call.
    return {
        .NumberOfCells = [records] { return static_cast<int>(records().size()); },
        .CellSize = [](int) { return kRowSize; },
        .CellAtIndex = [records](int index, const NodePtr&) -> NodePtr {
            // Kept in a local because `info` points into it; the row copies the record before the
            // list goes.
            const auto all = records();
            const message::SimpleInfo* info = base::At(all, index);
            return info ? std::make_shared<Row>(*info) : nullptr;
        },
    };
}

std::vector<message::SimpleInfo> Copies(const std::vector<FriendManager::Record>& list) {
    std::vector<message::SimpleInfo> copies;
    copies.reserve(list.size());
    for (const auto& record : list) copies.push_back(*record);
    return copies;
}

// A change notification's kind and its 1-based index, when the index is within the list.
template <typename List>
void Follow(List& list, size_t length) {
    const Params& params = curNotifyParam();
    const int index = params.Int(2, 0);
    // Missing parameters read as 0, and an index of 0 is ignored below.
    const auto kind = UPDATE_TYPE{params.Int(1, 0)};
    // The change may name a cell that a later one has already taken away.
    if (index < 1) return;
    if (kind == UPDATE_TYPE::INSERT) {
        if (static_cast<size_t>(index) <= length) list.InsertCellAtIndex(index);
    } else if (kind == UPDATE_TYPE::UPDATE) {
        if (static_cast<size_t>(index) <= length) list.UpdateCellAtIndex(index);
    } else {
        // Not checked against the length, since the list may already be shorter: when the third of
        // three records is gone, the length is 2 and the index 3. Kinds other than INSERT and
        // UPDATE also end here.
        list.RemoveCellAtIndex(index);
    }
}

}  // namespace

VFriendList::VFriendList() {
    AddLayout("ccb/friend/listview.ccbi");
    m_list = NewTableView::Over(*m_layerScroll, RowsOf<VListNode>([] { return Copies(Friends().m_tFriendsList); }));
    m_labelEmpty->SetVisible(Friends().m_tFriendsList.empty());
    Listen(NOTIFY_TAG::FRIEND_INFO_UPDATE, [this] {
        Follow(*m_list, Friends().m_tFriendsList.size());
        m_labelEmpty->SetVisible(Friends().m_tFriendsList.empty());
    });
}

VApplication::VApplication() {
    AddLayout("ccb/friend/listview.ccbi");
    m_list = OldTableView::Init(RowsOf<VApplyNode>([] { return Copies(Friends().m_tAppList); }), *m_layerScroll);
    // This table gets its first rows by explicit inserts, with indices from 1, unlike the friend
    // list's.
    for (size_t index = 1; index <= Friends().m_tAppList.size(); ++index)
        m_list->InsertCellAtIndex(static_cast<int>(index));
    // Read once the rows are in, so that it is the offset of the filled list.
    m_layerScroll->SetOffset(m_layerScroll->MinOffset());
    m_labelEmpty->SetVisible(Friends().m_tAppList.empty());
    Listen(NOTIFY_TAG::FRIEND_APPLY_UPDATE, [this] {
        Follow(*m_list, Friends().m_tAppList.size());
        m_labelEmpty->SetVisible(Friends().m_tAppList.empty());
    });
}

VSearch::VSearch() {
    On("OnSearch", [this] { Search(m_editUserName->Text()); });
    // Searches without a name, whatever the field holds.
    On("OnRefresh", [this] { Search(""); });
    AddLayout("ccb/friend/searchview.ccbi");

    m_editUserName = std::make_shared<EditBox>(m_posEditBox->ContentSize(), TextStyle{.m_size = 26, .m_fill = kWhite});
    m_editUserName->SetName("m_editUserName");
    m_editUserName->SetPlaceholder(GetDesc("输入玩家名称"));
    m_editUserName->SetMaxLength(message::MsgDoFriendsSearch::MAX_NAME_CHARACTERS);
    m_editUserName->SetAnchor({0, 0});
    m_editUserName->SetPosition(m_posEditBox->Position());
    // Captures `this` and not the shared pointer, so the box does not own itself.
    m_editUserName->SetEvents({.returned = [this] { Search(m_editUserName->Text()); }});
    // Added beside m_posEditBox, so the position copied from it is in the same parent's
    // coordinates.
    m_posEditBox->Parent()->AddChild(m_editUserName);

    m_list = OldTableView::Init(RowsOf<VSearchNode>([] { return Friends().m_tSearchList; }), *m_layerScroll);
    Listen(NOTIFY_TAG::FRIEND_SEARCHLIST_UPDATE, [this] {
        // Cleared first, or the new rows would join those of the previous answer.
        m_list->Clear();
        for (size_t index = 1; index <= Friends().m_tSearchList.size(); ++index)
            m_list->InsertCellAtIndex(static_cast<int>(index));
        m_layerScroll->SetOffset(m_layerScroll->MinOffset());
    });
}

void VSearch::Search(const std::string& name) const {
    // Only sends the request; the rows change when FRIEND_SEARCHLIST_UPDATE is heard.
    SendMsg(message::MsgDoFriendsSearch{.m_sName = name});
}

}  // namespace view::friends
