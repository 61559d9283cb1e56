// The login screen's server list: the two servers chosen last, then all others, two to a row.
#pragma once

#include "model/connect/connect_manager.h"
#include "view/common/new_table_view.h"
#include "view/core/widget.h"

namespace view::login {

// Fetches the list, offering a retry after each failure. Once `asker` is gone, an answer only reaches the cache.
void FetchUntilListed(const base::Owner& asker, ConnectManager::Cache cache,
                      const std::function<void(const ServerList&)>& onListed);

class VSvrList : public Widget {
public:
    VSvrList();

private:
    void BuildList(const ServerList& listed);
    void Arrange(const ServerList& listed);
    NodePtr CellAtIndex(int row);
    std::optional<std::string> HeaderOf(int row) const;
    ServerInfo ServerAt(int row, int slot) const;
    void OnChangeSvr(int row, int slot);
    void OnGo();

    ServerList m_servers;
    int m_recentSize = 0;
    std::optional<ServerInfo> m_current;
    int m_currentRow = 0;
    NewTableViewPtr m_list;

    OUTLET(Label, m_labelSvrName);
    OUTLET(ScrollView, m_scrollList);
};

}  // namespace view::login
