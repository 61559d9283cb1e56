// Where a guide step's highlight lies: over the control of the shown screen that its layout names.
#pragma once

#include <fstream>
#include <regex>

#include "harness/at_home.h"
#include "platform/control/node_query.h"
#include "view/guide/step_table.h"

namespace view::guide {

inline std::shared_ptr<GuideStep> StepNamed(std::string_view name) {
    auto step = std::dynamic_pointer_cast<GuideStep>(FindModel<model::GuideManager>().FindStep(name));
    if (!step) ADD_FAILURE() << "no step " << name;
    return step;
}

// The control that a step's layout lays its highlight over.
inline std::string TargetOf(std::string_view step) {
    std::ifstream file(model::ContentDir() / "ccb/guide" / (std::string(step) + ".xml"));
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    std::smatch found;
    if (!std::regex_search(text, found, std::regex(R"re((?:target|over)="([^"{]+)")re"))) return {};
    return found[1];
}

// The highlight shown lies centred on the step's target.
inline void ExpectOverTarget(test::AtHome& game, const std::string& name) {
    // Under the mask now, so seen but out of reach.
    const std::vector<NodePtr> seen = platform::FindInView(CurScene(), TargetOf(name));
    ASSERT_FALSE(seen.empty()) << TargetOf(name);
    const NodePtr& target = seen.front();
    const NodePtr highlight = game.Find("m_sprTouch");
    ASSERT_NE(highlight, nullptr);
    EXPECT_NEAR(highlight->WorldBox().Centre().x, target->WorldBox().Centre().x, 1);
    EXPECT_NEAR(highlight->WorldBox().Centre().y, target->WorldBox().Centre().y, 1);
}

// Triggers the step on the screen shown and finds its highlight centred on its target.
inline void ExpectHighlightOnTarget(test::AtHome& game, const std::string& name) {
    SCOPED_TRACE(name);
    const auto step = StepNamed(name);
    ASSERT_NE(step, nullptr);
    step->Trigger();
    game.Step(60);
    ExpectOverTarget(game, name);
    step->RemoveOverlay();
    step->StopHearingAll();
}

// Opens each screen and does the same there.
inline void ExpectHighlightsOnTarget(test::AtHome& game,
                                     const std::vector<std::tuple<std::string, NOTIFY_TAG, Params>>& cases) {
    for (const auto& [name, openType, params] : cases) {
        game.Open(openType, params);
        game.Step(90);
        ExpectHighlightOnTarget(game, name);
    }
}

}  // namespace view::guide
