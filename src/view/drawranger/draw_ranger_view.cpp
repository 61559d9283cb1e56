#include "view/drawranger/draw_ranger_view.h"

#include "model/guide/guide_manager.h"

namespace view::drawranger {

NodePtr VDrawRanger::create() {
    if (!FindModel<GuideManager>().IsSystemOpen(MGR_TAG::DRAWRANGER)) {
        PopError(GetDesc("该系统尚未开启，敬请期待"));
        return nullptr;
    }
    // The guide runs the page's buttons by name on the screen.
    Offer("OnDraw", [this](int type) { OnDraw(type); });
    NodePtr root = LoadLayout("ccb/drawranger/drawrangermain.ccbi");
    m_page = m_drawNode->Add<VDrawNode>();
    m_page->SetTag(1);
    return root;
}

}  // namespace view::drawranger
