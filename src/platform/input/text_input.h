// What receives typing while it has the focus (see Input::Focus).
#pragma once

#include <string_view>

#include "platform/geometry.h"

namespace platform {

enum class Key { Backspace, Delete, Left, Right, Home, End, Return, Escape };

class TextInput {
public:
    // Gives up the focus, without a call.
    virtual ~TextInput();

    // Finished UTF-8 text: typed, pasted or committed by an input method.
    virtual void OnText(std::string_view text) = 0;
    // What the input method is still composing, with its caret in characters; empty when that is over.
    virtual void OnComposition(std::string_view text, int caret) = 0;
    virtual void OnKey(Key key) = 0;
    virtual void OnFocusLost() = 0;
    // In design coordinates; the input method puts its candidates there.
    virtual Rect CaretBox() const = 0;
    // A touch that begins anywhere else takes the focus away before any layer hears of it.
    virtual bool KeepsFocusAt(Point world) const = 0;
};

}  // namespace platform
