// The rows of the friends screen: a player's head, name, level and mood, with the buttons of the row's list.
#pragma once

#include "message/friends.h"
#include "view/core/widget.h"

namespace view::friends {

class VNodeBase : public Widget {
public:
    virtual void UpdateInfo(const message::SimpleInfo& info);

    message::SimpleInfo m_plyInfo;

protected:
    OUTLET(Sprite, m_sprHead);
    OUTLET(Label, m_labelName);
    OUTLET(Label, m_labelLevel);
    OUTLET(Label, m_labelSign);
};

// A friend: visit, once, and delete without asking.
class VListNode : public VNodeBase {
public:
    explicit VListNode(const message::SimpleInfo& info);
    void UpdateInfo(const message::SimpleInfo& info) override;

private:
    OUTLET(MenuItem, m_btnVisit);
};

// An application: accept or refuse.
class VApplyNode : public VNodeBase {
public:
    explicit VApplyNode(const message::SimpleInfo& info);
};

// A player found: ask to be friends.
class VSearchNode : public VNodeBase {
public:
    explicit VSearchNode(const message::SimpleInfo& info);
};

}  // namespace view::friends
