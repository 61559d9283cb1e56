// Drawing rangers from a recruit pack.
#pragma once

#include "message/msg_base.h"

namespace message {

// One drawn reward. An item whose `param` is not 0 is a ranger that the player owns already, delivered as that item:
// `param` names the ranger's template.
struct DrawResult {
    int32_t droptype = 0;
    int32_t tmplid = 0;
    int32_t amount = 0;
    int32_t param = 0;

    void Fields(auto& wire) { wire(droptype, tmplid, amount, param); }
    bool operator==(const DrawResult&) const = default;
};

struct MsgDoDrawRanger : Msg<MSG_TAG::DRAWRANGER_DRAW_BEGIN> {
    int32_t m_nPackID = 0;
    int32_t m_nDrawType = 0;  // 1 the cheap draw, 2 the gold draw, 3 ten draws

    void Fields(auto& wire) { wire(m_nPackID, m_nDrawType); }
};

struct MsgAckDrawRanger : Ack<MSG_TAG::DRAWRANGER_DRAW_BEGIN> {
    std::vector<DrawResult> resultmap;

    void Fields(auto& wire) { wire(resultmap); }
};

}  // namespace message
