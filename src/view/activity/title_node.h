// A tab of the activities screens: the activity's icon and name, and its red dot.
#pragma once

#include "rules/activity/activity_templates.h"
#include "view/core/view.h"

namespace view::activity {

class VActivityTitleNode : public Widget {
public:
    // What a tab's red dot asks: the count of the activity of that type.
    using DotCount = std::function<int32_t(int32_t type)>;

    VActivityTitleNode(const rules::ActivityTmpl& tmpl, int index, std::function<void(int index)> onClick,
                       DotCount dotCount);

    // The chosen tab's button is disabled, since it is the one shown.
    void Update(const rules::ActivityTmpl& tmpl, int index, int curIndex);

    int m_nIndex = 0;

private:
    DotCount m_dotCount;

    OUTLET(MenuItem, m_btnMain);
    OUTLET(Sprite, m_sprIcon);
    OUTLET(Node, m_sprNew);
    OUTLET(Label, m_labelName);
};

}  // namespace view::activity
