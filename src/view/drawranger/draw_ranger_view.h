// The recruit screen: one draw page under the top bar. The guide finds it by its name and draws through the model.
#pragma once

#include "view/core/view.h"
#include "view/drawranger/draw_node.h"

namespace view::drawranger {

class VDrawRanger : public VBase {
public:
    static constexpr std::string_view NAME = "VDrawRanger";

    // Nothing, with a toast, while the guide keeps recruiting locked; the screen before stays.
    NodePtr create() override;

    // The draw buttons, by type.
    void OnDraw(int type) { m_page->OnDraw(type); }

private:
    OUTLET(Node, m_drawNode);
    std::shared_ptr<VDrawNode> m_page;
};

}  // namespace view::drawranger
