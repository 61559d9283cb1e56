// The chat panel of the main screen: a drawer with the newest line on top. While open it keeps every touch.
#pragma once

#include "model/talk/talk_manager.h"
#include "view/common/old_table_view.h"
#include "view/core/widget.h"

namespace view::talk {

class VTalkView : public WidgetOf<Layer> {
public:
    static constexpr int32_t CHANNEL = 1;

    VTalkView();

private:
    void OnSend();
    void SetOpen(bool isOpen);
    void ShowNewLines();

    std::shared_ptr<OldTableView> m_list;
    std::deque<NodePtr> m_lines;
    TalkPtr m_newestShown;

    OUTLET(Node, m_nodeEditBox);
    OUTLET(EditBox, m_editTalk);
    OUTLET(ScrollView, m_scrollView);
};

}  // namespace view::talk
