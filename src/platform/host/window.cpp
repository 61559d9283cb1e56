/*
 * Connects an SDL window with the engine. PollEvents first brings SDL's text input in line with
 * the focused receiver, then turns each waiting event into queued input or a change of the
 * engine's or the window's state. Show compares the new draw commands with those shown last and
 * hands the presenter only the damaged boxes when it can. The stale flag links the two halves:
 * window events set it, and Show clears it once no picture is outstanding.
 */
#include "platform/host/window.h"

#include <SDL.h>

#include <filesystem>

#include "base/script_error.h"
#include "platform/engine.h"
#include "platform/graphics/damage.h"

namespace platform {
namespace {

// Asking GL itself would load it, and a GL that only emulates a card is slower than drawing in software.
bool PrefersGpu() {
    // A driver named by the hint settles the matter before any device is looked for.
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return std::string_view(driver) != "software";
    // With an error code, a path that cannot be examined counts as absent and does not throw.
    std::error_code error;
    return std::filesystem::exists("/dev/dri/renderD128", error) || std::filesystem::exists("/dev/nvidiactl", error);
}

std::optional<Key> EditingKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_ESCAPE: return Key::Escape;
        default: return std::nullopt;
    }
}

// Takes over a string that SDL allocated and frees it once the result has been copied; null gives
// an empty string.
std::string TakeText(char* text) {
    const std::unique_ptr<char, decltype(&SDL_free)> owned(text, SDL_free);
    return text ? text : "";
}

void HandleKey(const SDL_Keysym& key, Input& input) {
    if (const auto editing = EditingKey(key.sym)) input.PressKey(*editing);
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) input.Type(TakeText(SDL_GetClipboardText()));
}

}  // namespace

// The hints come before SDL_InitSubSystem because the choice of driver is made there. As the
// member declared before the window, this is set up before the window is created and shut down
// after it is destroyed.
Window::Video::Video() {
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself, SDL would fall back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    const bool named = SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
    if (!named) base::Raise("there is no display to open a window on: DISPLAY is not set");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        base::Raise("there is no display to open a window on: {}", SDL_GetError());
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, int width, int height)
    : m_window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
               SDL_DestroyWindow) {
    if (!m_window) base::Raise("cannot open a window: {}", SDL_GetError());
    const bool gpuFirst = PrefersGpu();
    // Whichever kind is preferred, the other is tried before giving up.
    m_presenter = (gpuFirst ? MakeGpuPresenter : MakeSoftwarePresenter)(m_window.get());
    if (!m_presenter) m_presenter = (gpuFirst ? MakeSoftwarePresenter : MakeGpuPresenter)(m_window.get());
    if (!m_presenter) base::Raise("cannot draw in the window: {}", SDL_GetError());
    // SDL on a desktop starts with text input on; it stays off here until something has the focus.
    SDL_StopTextInput();
}

void Window::PollEvents(Engine& engine) {
    FollowTextFocus(engine.GetInput());
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
}

void Window::Handle(const SDL_Event& event, Engine& engine) {
    Input& input = engine.GetInput();
    auto compose = [&](std::string text, int caret) {
        // An empty composition means that the input method has let go, so keys are handled again.
        m_composing = !text.empty();
        input.Compose(std::move(text), caret);
    };
    switch (event.type) {
        case SDL_QUIT: return engine.Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event, engine);
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) input.Press(ToDesign(event.button.x, event.button.y));
            return;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) input.Release(ToDesign(event.button.x, event.button.y));
            return;
        case SDL_MOUSEMOTION:
            // Motion without the left button held is dropped, so the input sees drags but no
            // hovering.
            if (event.motion.state & SDL_BUTTON_LMASK) input.MoveTo(ToDesign(event.motion.x, event.motion.y));
            return;
        case SDL_MOUSEWHEEL:
            // Both wheel axes become one number: a notch to the right counts as -1, the same as a
            // notch towards the user.
            return input.Wheel(ToDesign(event.wheel.mouseX, event.wheel.mouseY),
                               event.wheel.preciseY - event.wheel.preciseX);
        // Committed text ends the composition, even if no empty editing event follows.
        case SDL_TEXTINPUT: m_composing = false; return input.Type(event.text.text);
        case SDL_TEXTEDITING: return compose(event.edit.text, event.edit.start);
        case SDL_TEXTEDITING_EXT: return compose(TakeText(event.editExt.text), event.editExt.start);
        case SDL_KEYDOWN:
            // While composing, the keys are the input method's.
            if (!m_composing) HandleKey(event.key.keysym, input);
            return;
        default: return;
    }
}

void Window::HandleWindowEvent(int kind, Engine& engine) {
    if (kind == SDL_WINDOWEVENT_MINIMIZED) engine.SetInBackground(true);
    if (kind == SDL_WINDOWEVENT_RESTORED || kind == SDL_WINDOWEVENT_MAXIMIZED) engine.SetInBackground(false);
    // The commands may be the same as before, so without this flag Show would return early and
    // leave the window unpainted.
    if (kind == SDL_WINDOWEVENT_EXPOSED || kind == SDL_WINDOWEVENT_SIZE_CHANGED) m_stale = true;
}

// Runs on every poll but calls SDL only when the caret has changed. Text input is started just
// once per stretch of focus, while the rectangle is sent on each move so that the input method's
// window can follow the caret.
void Window::FollowTextFocus(const Input& input) {
    std::optional<Rect> caret;
    if (input.Focused()) caret = ToWindow().Apply(input.Focused()->CaretBox());
    if (caret == m_caret) return;
    if (caret) {
        if (!m_caret) SDL_StartTextInput();
        const PixelBox box = RoundToPixels(*caret);
        const SDL_Rect rect{box.left, box.top, box.Width(), box.Height()};
        SDL_SetTextInputRect(&rect);
    } else {
        SDL_StopTextInput();
        // Otherwise a composition cut short by the loss of focus would go on blocking the keys.
        m_composing = false;
    }
    m_caret = caret;
}

// Worked out afresh at each call, so a resize needs no bookkeeping. It uses the window's size in
// points, whereas the presenter's viewport is in pixels.
Transform Window::ToWindow() const {
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window.get(), &width, &height);
    return Viewport::Fit(width, height).transform;
}

Point Window::ToDesign(int x, int y) const {
    // The half aims at the middle of the point: a click at 0 counts as 0.5.
    return ToWindow().Inverse().value_or(Transform{}).Apply(Point{x + 0.5, y + 0.5});
}

void Window::Show(DrawList commands, RasterCache& rasters) {
    if (!m_stale && commands == m_shown) return;
    const Viewport viewport = m_presenter->GetViewport();
    // Left empty, this asks for a full repaint. Boxes are of use only if the last frame still
    // stands in the same place, and they must be found before m_shown is overwritten.
    std::optional<std::vector<PixelBox>> changed;
    if (!m_stale && viewport.box == m_viewport.box && viewport.transform == m_viewport.transform)
        changed = Damage(m_shown, commands, viewport);
    m_shown = std::move(commands);
    m_viewport = viewport;
    m_presenter->Present(ArrangeFrame(m_shown, viewport, rasters, LatePictures::ShowStandIn),
                         changed ? &*changed : nullptr);
    // A picture that is finished late changes no command, so only this flag gets the frame drawn
    // again.
    m_stale = !rasters.IsSettled();
}

}  // namespace platform
