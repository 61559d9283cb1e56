/*
 * Puts a short animated overlay on the current scene. It takes itself away at a touch or when the
 * layout calls OnEnd, whichever comes first, so the caller has nothing to clean up.
 */
#include "view/smithy/strengthen.h"

#include "platform/scene/particles.h"
#include "view/core/view.h"

namespace view::smithy::VStrengthen {
namespace {

constexpr int kLayoutZ = 9999;

class Overlay : public WidgetOf<Layer> {
public:
    explicit Overlay(int type) {
        SetName(std::string(NAME));
        SetContentSize(Views().m_curScene.ContentSize());
        // Swallowing the touch keeps the one that dismisses the overlay from also pressing
        // something beneath it.
        HandleTouches({.priority = SCROLL_PRIORITY, .swallows = true, .began = [this](const Touch&) {
                           RemoveFromParent();
                           return true;
                       }});
        On("OnEnd", [this] { RemoveFromParent(); });
        LoadSheet("view/smithy/smithy.plist");
        NodePtr root = LoadLayout("ccb/smithy/strengthen.ccbi");
        // The type is used directly as a file name: 2 loads view/smithy/2.png.
        m_promptspr->SetPicture(fmt::format("view/smithy/{}.png", type));
        root->SetAnchor({0.5, 0.5});
        AddChild(root, kLayoutZ);
        root->Add<Particles>("view/smithy/Untitled.plist");
        Play("combatstart");
    }

private:
    OUTLET(Sprite, m_promptspr);
};

}  // namespace

void VStrengthen(std::optional<int> type) {
    // Above the screen, below the popup queue.
    if (type) CurScene().AddChild(std::make_shared<Overlay>(*type), ViewManager::POPUP_ZODER - 1);
}

}  // namespace view::smithy::VStrengthen
