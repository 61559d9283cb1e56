/*
 * Fetches the servers, arranges them in rows of two and logs in to the one tapped. Arrange builds
 * one flat list, from which rows and slots, both counted from 1, are worked out by index. A tap
 * changes the choice, redraws the rows concerned and goes on to OnGo, which remembers the server
 * and completes the login.
 */
#include "view/login/server_list.h"

#include <algorithm>

#include "view/common/dialogs.h"
#include "view/login/server_row.h"

namespace view::login {

void FetchUntilListed(const base::Owner& asker, ConnectManager::Cache cache,
                      const std::function<void(const ServerList&)>& onListed) {
    // The retry refers to the asker, so it is guarded as well: the dialog may outlive the panel.
    const auto retry = asker.Guard([&asker, cache, onListed] { FetchUntilListed(asker, cache, onListed); });
    FindModel<ConnectManager>().FetchServerList(
        cache, asker.Guard([onListed, retry](const std::optional<ServerList>& servers, const std::string& error) {
            if (servers) {
                onListed(*servers);
            } else {
                VConfirm::PopConfirm(error, retry, true);
            }
        }));
}

VSvrList::VSvrList() : m_current(FindModel<ConnectManager>().m_tCurServerInfo) {
    On("OnGo", [this] { OnGo(); });
    AddLayout("ccb/login/svrlist.ccbi");
    if (const auto cached = FindModel<ConnectManager>().CachedServerList()) {
        BuildList(*cached);
    } else {
        FetchUntilListed(*this, ConnectManager::Cache::SuccessOnly, std::bind_front(&VSvrList::BuildList, this));
    }
}

void VSvrList::BuildList(const ServerList& listed) {
    Arrange(listed);
    if (m_current) {
        m_labelSvrName->SetText(m_current->m_sName);
        Play("gogogo");
    }
    // An odd server still gets a row: five servers make (5 + 1) / 2 = 3 rows.
    const DataSource source{
        .NumberOfCells = [this] { return static_cast<int>(m_servers.size() + 1) / 2; },
        .CellSize =
            [this](int row) {
                return Size{540, HeaderOf(row) ? 120.0 : 60.0};
            },
        .CellAtIndex = [this](int row, const NodePtr&) { return CellAtIndex(row); },
    };
    m_list = NewTableView::Over(*m_scrollList, source);
}

void VSvrList::Arrange(const ServerList& listed) {
    const ServerChoices choices(GetDefaults());
    ServerList others = listed;
    for (const auto& choice : {choices.Last(), choices.Previous()}) {
        const auto found = choice ? std::ranges::find(others, choice->m_nID, &ServerInfo::m_nID) : others.end();
        if (found == others.end()) continue;
        m_servers.push_back(*found);
        // Erasing keeps a server from being listed twice, also when both choices are the same. It
        // comes after the copy because it invalidates the iterator.
        others.erase(found);
    }
    m_recentSize = static_cast<int>(m_servers.size());
    // An empty entry fills the recent row, so that the others start on row 2. The count above
    // leaves it out.
    if (m_recentSize == 1) m_servers.emplace_back();
    m_servers.insert(m_servers.end(), others.begin(), others.end());
}

NodePtr VSvrList::CellAtIndex(int row) {
    const std::array servers{ServerAt(row, 1), ServerAt(row, 2)};
    const int64_t currentId = m_current ? m_current->m_nID : 0;
    // The row is noted while it is built, so that OnChangeSvr can find and unmark it later.
    if (m_current && (servers[0].m_nID == currentId || servers[1].m_nID == currentId)) m_currentRow = row;
    return VSvrNode::create(servers, HeaderOf(row), currentId,
                            Guard([this, row](int slot) { OnChangeSvr(row, slot); }));
}

std::optional<std::string> VSvrList::HeaderOf(int row) const {
    // With recent servers, row 1 is headed as recent and row 2 as all; without them, row 1 is
    // headed as all.
    const int firstOtherRow = m_recentSize > 0 ? 2 : 1;
    if (row > firstOtherRow) return std::nullopt;
    return GetDesc(row == firstOtherRow ? "所有服务器" : "最近登陆");
}

ServerInfo VSvrList::ServerAt(int row, int slot) const {
    // Row 2, slot 1 gives index 2. An index past the end yields an empty server, whose slot the
    // row hides.
    const auto index = static_cast<size_t>((row - 1) * 2 + slot - 1);
    return index < m_servers.size() ? m_servers[index] : ServerInfo{};
}

void VSvrList::OnChangeSvr(int row, int slot) {
    Play("gogogo");
    const ServerInfo tapped = ServerAt(row, slot);
    // A server under maintenance is refused before the current choice is touched.
    if (tapped.m_nState == ServerInfo::MAINTENANCE) return Ui().PushText(GetDesc("服务器维护中"));

    m_current = tapped;
    m_labelSvrName->SetText(tapped.m_sName);
    // The choice has changed by now, so redrawing the old row removes its mark. Zero means that no
    // row with a current server has been built.
    if (m_currentRow >= 1) m_list->UpdateCellAtIndex(m_currentRow);
    m_list->UpdateCellAtIndex(row);
    OnGo();
}

void VSvrList::OnGo() {
    if (!m_current) return;
    ServerChoices(GetDefaults()).Remember(*m_current);
    FindModel<ConnectManager>().OnLoginComplete(0, m_current->ToJson());
}

}  // namespace view::login
