/*
 * Turns input calls into closures on a queue, which Deliver runs in order. Touches go to the touch
 * list, while typing goes to whichever receiver has the focus when its event is delivered.
 */
#include "platform/input/input.h"

#include <utility>

#include "base/script_error.h"
#include "platform/engine.h"

namespace platform {

// Clears the focus directly, without OnFocusLost, as the receiver is already being destroyed.
TextInput::~TextInput() {
    if (!Engine::Exists()) return;
    Input& input = Engine::Current().GetInput();
    if (input.m_focused == this) input.m_focused = nullptr;
}

void Input::Press(Point point) {
    // Queued ahead of the touch, so the old focus is dropped before the touch can give it to
    // another receiver.
    QueueForFocused([this, point](TextInput& receiver) {
        if (!receiver.KeepsFocusAt(point)) Focus(nullptr);
    });
    m_queue.emplace_back([this, point] { m_touches.Begin(point); });
}

void Input::MoveTo(Point point) {
    m_queue.emplace_back([this, point] { m_touches.Move(point); });
}

void Input::Release(Point point) {
    m_queue.emplace_back([this, point] { m_touches.End(point); });
}

void Input::CancelTouch() {
    m_queue.emplace_back([this] { m_touches.Cancel(); });
}

void Input::Wheel(Point point, double notches) {
    m_queue.emplace_back([this, point, notches] { m_touches.Wheel(point, notches); });
}

void Input::Type(std::string text) {
    QueueForFocused([text = std::move(text)](TextInput& receiver) { receiver.OnText(text); });
}

void Input::Compose(std::string text, int caret) {
    QueueForFocused([text = std::move(text), caret](TextInput& receiver) { receiver.OnComposition(text, caret); });
}

void Input::PressKey(Key key) {
    QueueForFocused([key](TextInput& receiver) { receiver.OnKey(key); });
}

void Input::QueueForFocused(std::function<void(TextInput&)> event) {
    m_queue.emplace_back([this, event = std::move(event)] {
        if (m_focused) event(*m_focused);
    });
}

void Input::Focus(TextInput* receiver) {
    // The new focus is in place before the earlier receiver is told, so its handler already sees
    // the change.
    TextInput* earlier = std::exchange(m_focused, receiver);
    if (earlier && earlier != receiver) earlier->OnFocusLost();
}

bool Input::Deliver() {
    // Taking the queue first leaves events that handlers add for the next delivery, and keeps the
    // loop's vector unchanged.
    const auto queue = std::exchange(m_queue, {});
    for (const auto& event : queue) base::Protected(event);
    return !queue.empty();
}

}  // namespace platform
