// The user's input, from the window or from a test. Events are queued and handled at the start of the next frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/input/text_input.h"

namespace platform {

class TouchList;

class Input {
public:
    explicit Input(TouchList& touches) : m_touches(touches) {}

    // Points are in design coordinates.
    void Press(Point point);
    void MoveTo(Point point);
    void Release(Point point);
    void CancelTouch();
    void Wheel(Point point, double notches);
    void Type(std::string text);
    void Compose(std::string text, int caret);
    void PressKey(Key key);

    // Sends typing to `receiver`, or to nobody when null. The one that had the focus is told at once.
    void Focus(TextInput* receiver);
    TextInput* Focused() const { return m_focused; }

    // Says whether there was anything to deliver.
    bool Deliver();

private:
    friend class TextInput;

    void QueueForFocused(std::function<void(TextInput&)> event);

    TouchList& m_touches;
    TextInput* m_focused = nullptr;
    std::vector<std::function<void()>> m_queue;
};

}  // namespace platform
