// How a stage's dot on the map shows the player's progress.
#pragma once

#include "rules/chapter/chapter_templates.h"
#include "view/core/prelude.h"

namespace view::chapter {

// Names the stage, and colours its dot and the road that leads to it. `cleared` counts the city's cleared stages.
void PaintDot(Node& dot, const rules::StageTmpl& stage, int cleared);

bool IsDotAt(const Node& dot, Point world);

// A grey copy of the node that stands where it stands, as large and as turned.
SpritePtr GreyTwin(const Node& node);

}  // namespace view::chapter
