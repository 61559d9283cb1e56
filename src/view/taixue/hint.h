// The small tooltip of a skill in a realization slot: its name in its quality's colours and its description.
#pragma once

#include "rules/kungfu/kungfu.h"
#include "view/core/widget.h"

namespace view::taixue {

class VHint : public Widget {
public:
    explicit VHint(const rules::KungfuTmpl* skill);

private:
    OUTLET(Label, m_name);
    OUTLET(Label, m_kungfudes);
};

}  // namespace view::taixue
