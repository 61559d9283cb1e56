// The head of the ranger that is being dragged.
#pragma once

#include "rules/ranger/ranger.h"
#include "view/core/widget.h"
#include "view/lineup/drag_layer.h"

namespace view::lineup {

class VDragNode : public WidgetOf<FloatingNode> {
public:
    // Nothing without a ranger, which declines the drag.
    static std::shared_ptr<VDragNode> create(const rules::RangerPtr& ranger);
    explicit VDragNode(rules::RangerPtr ranger);

    void ReadyToDrop(bool overTarget) override { m_sprHighlight->SetVisible(overTarget); }

    const rules::RangerPtr m_Ranger;

private:
    OUTLET(Node, m_sprHead);
    OUTLET(Label, m_labelLevel);
    OUTLET(Node, m_sprHighlight);
};

}  // namespace view::lineup
