#include "view/core/view_manager.h"

#include "platform/engine.h"
#include "platform/scene/cross_fade.h"

namespace view {
namespace {

constexpr double kFadeSeconds = 0.5;
constexpr std::string_view kMainMenu = "VMainMenu";

// Its own button may be what replaced it, so it lives to the end of the frame.
void Retire(std::shared_ptr<Screen> screen) {
    screen->StopListening();
    Engine::Current().FreeLater(std::move(screen));
}

}  // namespace

ViewManager::ViewManager(Node& scene, NodePtr popupQueue, const SoundManager& music, MainMenuHooks hooks)
    : m_curScene(scene), m_overlays(*scene.Add()), m_music(music), m_hooks(std::move(hooks)) {
    m_overlays.SetZ(OVERLAY_ZORDER);
    m_overlays.SetTag(OVERLAY_TAG);
    const auto root = std::make_shared<ScrollView>(kDesignSize);
    root->SetTouchEnabled(false);
    m_container = root->Container();
    scene.AddChild(root, 0, SCROLL_TAG);
    scene.AddChild(std::move(popupQueue), POPUP_ZODER, POPUP_TAG);
}

void ViewManager::SetView(const ScreenClass* screenClass, NOTIFY_TAG openType, TRANSITION_TYPE transition) {
    Listen(openType, [this, screenClass] { OpenView(screenClass); });
    m_bindings.push_back({screenClass, openType});
    m_tViewOpen[screenClass->m_name] = transition;
}

void ViewManager::SetHome(Binding home, std::function<bool()> isReached) {
    m_home = home;
    m_isHomeReached = std::move(isReached);
}

void ViewManager::AddReturnView(NOTIFY_TAG openType, Params params) {
    m_tLastView.push_back({openType, std::move(params)});
}

void ViewManager::OpenReturnView() {
    if (!m_tLastView.empty()) {
        NotifyDispatch::Instance().DispatchNotification(m_tLastView.back().openType, m_tLastView.back().params);
    } else if (m_home && m_curTag != m_home->m_class->m_name && m_isHomeReached()) {
        // In place of an entry, so that what the leaving screen pushes meanwhile is dropped as it would be.
        DispatchNotification(m_home->m_openType);
    } else {
        return;
    }
    PopReturnView();
}

void ViewManager::PopReturnView() {
    if (!m_tLastView.empty()) m_tLastView.pop_back();
}

void ViewManager::OpenView(const ScreenClass* screenClass) {
    const TRANSITION_TYPE transition = m_tViewOpen.at(screenClass->m_name);
    base::Log("{} {}", screenClass->m_name, static_cast<int>(transition));
    if (!screenClass->m_mayOpen()) return;
    if (m_guard && !m_guard(*screenClass)) return base::Log("{} is kept from opening", screenClass->m_name);

    std::shared_ptr<Screen> screen = screenClass->m_make();
    platform::SetLayoutPlace(screenClass->m_name);
    NodePtr layer = Show(*screen, transition);
    if (!layer) {
        platform::SetLayoutPlace(m_curTag);
        return Retire(std::move(screen));
    }

    if (const std::shared_ptr<Screen> previous = m_curLayerCtrl) {
        // The new screen is on show already, so it must become current whatever the old one does.
        base::Protected([&] { previous->clear(); });
        Retire(previous);
    }
    TellHost(screenClass->m_name);
    m_curLayerCtrl = std::move(screen);
    m_curLayer = std::move(layer);
    m_curTag = screenClass->m_name;
    m_music.PlayBGM(m_curTag);
    ++m_arrivals;
    DispatchNotification(NOTIFY_TAG::VIEW_CHANGE, screenClass);
}

NodePtr ViewManager::Show(Screen& screen, TRANSITION_TYPE transition) {
    FinishCrossFade(*m_container);
    if (transition == TRANSITION_TYPE::FADEINOUT) {
        NodePtr layer = screen.create();
        if (!layer) return layer;
        // Opened from inside the `create` of a screen that hid the one on show meanwhile, it fades from that one.
        if (m_hiddenShown && m_hiddenShown == m_curLayer) m_curLayer->SetVisible(true);
        CrossFade(*m_container, m_curLayer, layer, kFadeSeconds);
        return layer;
    }

    // The shown screen is hidden, not removed, while the next is built: a screen that refuses in its `create`, or fails
    // there with an error, leaves it on show and current, with all that it holds.
    const NodePtr shown = m_curLayer;
    const bool wasVisible = shown && shown->IsVisible();
    const NodePtr outerHidden = m_hiddenShown;
    if (wasVisible) m_hiddenShown = shown;
    const auto settle = [&] {
        m_hiddenShown = outerHidden;
        if (shown && m_curLayer == shown) shown->SetVisible(wasVisible);
    };
    if (shown) shown->SetVisible(false);
    Engine::Current().PurgeCaches();
    NodePtr layer;
    try {
        layer = screen.create();
    } catch (...) {
        settle();
        throw;
    }
    settle();
    if (layer) {
        // `create` may have opened another screen meanwhile.
        m_container->RemoveAllChildren();
        m_container->AddChild(layer);
    }
    return layer;
}

void ViewManager::TellHost(std::string_view newName) const {
    if (newName == kMainMenu && m_hooks.OpenMainMenu) m_hooks.OpenMainMenu();
    if (m_curTag == kMainMenu && m_hooks.CloseMainMenu) m_hooks.CloseMainMenu();
}

}  // namespace view
