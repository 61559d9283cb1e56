// One chat line: who said it and when, above the text. It is as tall as its text needs.
#pragma once

#include "rules/talk/talk.h"
#include "view/core/widget.h"

namespace view::talk {

class VTalkLine : public Widget {
public:
    explicit VTalkLine(const rules::TalkInfo& talkInfo);

private:
    OUTLET(Label, m_labelContent);
    OUTLET(Node, m_nodeNameLine);
    OUTLET(Label, m_labelName);
    OUTLET(Node, m_sprVip);
    OUTLET(Label, m_labelVip);
    OUTLET(Label, m_labelTime);
};

}  // namespace view::talk
