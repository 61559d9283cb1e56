// The popup after a star-up: the head and the growth of three attributes, before and after.
#pragma once

#include "rules/ranger/ranger.h"
#include "view/common/result_popup.h"

namespace view::ranger {

class VUpdateStar : public ResultPopup {
public:
    VUpdateStar(const rules::Ranger& before, const rules::Ranger& after);

private:
    OUTLET(Node, m_headNode);
};

}  // namespace view::ranger
