// A stepper button: it acts once when touched, and again and again while it is held.
#pragma once

#include "view/core/prelude.h"

namespace view::chapter {

// `face` shows the picture "<stem>_n.png", or "<stem>_d.png" while held; `area` takes the touches.
void MakeHoldButton(Layer& area, Sprite& face, const std::string& stem, const std::function<void()>& step);

}  // namespace view::chapter
