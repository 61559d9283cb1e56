// Colouring a label's letters and their outline in one call.
#pragma once

#include "platform/text/label.h"
#include "rules/ranger/quality_color.h"

namespace view {

// An absent colour stays as the layout has it.
inline void SetColors(platform::Label& label, std::optional<base::Color> fill, std::optional<base::Color> stroke,
                      double strokeWidth) {
    if (fill) label.SetFill(*fill);
    if (stroke) label.SetStroke(*stroke, strokeWidth);
}

inline void SetQualityColors(platform::Label& label, int32_t quality, double strokeWidth) {
    const rules::QualityColor& colors = rules::GetQualityColor(quality);
    label.SetTint(platform::kWhite);
    SetColors(label, colors.color, colors.stroke, strokeWidth);
}

}  // namespace view
