// Keeps one screen on show, opens the next when its tag is raised, and remembers the way back.
#pragma once

#include "view/core/screen.h"
#include "view/core/sound_manager.h"

namespace view {

enum class TRANSITION_TYPE { NONE, FADEINOUT };

struct ReturnView {
    NOTIFY_TAG openType;
    Params params;
};

// Told when the main menu becomes, and stops being, the current screen. A host may leave either empty.
struct MainMenuHooks {
    std::function<void()> OpenMainMenu;
    std::function<void()> CloseMainMenu;
};

class ViewManager : public base::Current<ViewManager>, private Listener {
public:
    // Of the popup queue; dialogs, toasts and the spinner share the z-order and, being added later, lie above it.
    static constexpr int POPUP_ZODER = 9999;
    static constexpr int POPUP_TAG = 9999;
    static constexpr int SCROLL_TAG = 519;
    // Of the guides' layer, which lies above the popup queue and the dialogs, for what a guide lays over them.
    static constexpr int OVERLAY_ZORDER = POPUP_ZODER + 1;
    static constexpr int OVERLAY_TAG = 10000;
    // Of the dialogs that stop play until they are answered, which nothing of a guide may cover.
    static constexpr int HALT_ZORDER = OVERLAY_ZORDER + 1;

    struct Binding {
        const ScreenClass* m_class;
        NOTIFY_TAG m_openType;
    };

    ViewManager(Node& scene, NodePtr popupQueue, const SoundManager& music, MainMenuHooks hooks = {});

    void SetView(const ScreenClass* screenClass, NOTIFY_TAG openType,
                 TRANSITION_TYPE transition = TRANSITION_TYPE::NONE);
    const std::vector<Binding>& Bindings() const { return m_bindings; }
    // Asked before each screen opens, as the screen's own lock is, under the cause that the open tag carries; false
    // keeps the current screen.
    void GuardOpenings(std::function<bool(const ScreenClass&)> guard) { m_guard = std::move(guard); }
    // Where a way back leads when there is nothing to go back to, while `isReached` says that it can be shown.
    void SetHome(Binding home, std::function<bool()> isReached);

    void AddReturnView(NOTIFY_TAG openType, Params params = {});
    // Opens the top entry at once, then drops whichever entry is on top by then. With nothing on the stack the home
    // stands in for the entry, unless it is on show.
    void OpenReturnView();
    void PopReturnView();
    // Null when the stack is empty.
    const ReturnView* GetReturnView() const { return m_tLastView.empty() ? nullptr : &m_tLastView.back(); }
    // How many screens have become current so far; a VIEW_CHANGE under way announces the latest of them, or an earlier
    // one when a listener has opened another meanwhile.
    uint64_t Arrivals() const { return m_arrivals; }

    Node& m_curScene;
    // What is added here lies over all but the dialogs that stop play, and outlasts the screen. Its touches go by
    // priority alone.
    Node& m_overlays;
    NodePtr m_curLayer;
    std::shared_ptr<Screen> m_curLayerCtrl;
    std::string m_curTag;

private:
    void OpenView(const ScreenClass* screenClass);
    NodePtr Show(Screen& screen, TRANSITION_TYPE transition);
    void TellHost(std::string_view newName) const;

    const SoundManager& m_music;
    MainMenuHooks m_hooks;
    NodePtr m_container;
    // While an opening without a fade builds its screen: the screen on show that it hid, when that was visible.
    NodePtr m_hiddenShown;
    std::vector<Binding> m_bindings;
    std::map<std::string_view, TRANSITION_TYPE> m_tViewOpen;
    std::vector<ReturnView> m_tLastView;
    uint64_t m_arrivals = 0;
    std::function<bool(const ScreenClass&)> m_guard;
    std::optional<Binding> m_home;
    std::function<bool()> m_isHomeReached;
};

inline ViewManager& Views() {
    return ViewManager::Instance();
}

// What is added here outlasts the screen.
inline Node& CurScene() {
    return Views().m_curScene;
}

// What is added here goes with the screen.
inline Node& CurLayer() {
    return base::Require(Views().m_curLayer, "current screen");
}

// Over the popups and the dialogs, but for those that stop play, and outlasting the screen.
inline Node& Overlays() {
    return Views().m_overlays;
}

// The current screen's controller when it is a T, otherwise null.
template <typename T>
T* CurScreen() {
    return dynamic_cast<T*>(Views().m_curLayerCtrl.get());
}

// A popup is known by its class's NAME, as a screen is, and names its node by it in its constructor, so that it is
// found by its class, wherever it lies on the scene: `FindPopup<chapter::VChapterBox>()`. Null when none is open.
inline NodePtr FindPopup(std::string_view name) {
    return CurScene().Find(name);
}

template <typename T>
std::shared_ptr<T> FindPopup() {
    return std::dynamic_pointer_cast<T>(FindPopup(T::NAME));
}

// Removes the earliest open popup of that name; false when none is open.
inline bool ClosePopup(std::string_view name) {
    const NodePtr popup = FindPopup(name);
    if (popup) popup->RemoveFromParent();
    return popup != nullptr;
}

// Runs the current screen's layout callback of that name as a button with the tag would. A screen that has no
// callback of that name, or no screen at all, does nothing and gives false.
inline bool CallCurrent(std::string_view name, int tag = 0) {
    const std::shared_ptr<Screen> screen = Views().m_curLayerCtrl;
    return screen && screen->RunCallback(name, tag);
}

template <typename... Args>
void AddReturnView(NOTIFY_TAG openType, Args&&... params) {
    Views().AddReturnView(openType, {Param(std::forward<Args>(params))...});
}

}  // namespace view
