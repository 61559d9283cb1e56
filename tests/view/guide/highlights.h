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

// The node lies centred on the control of the shown screen that the query names.
inline void ExpectCentredOn(const Node& node, const std::string& query) {
    // Under the mask now, so seen but out of reach.
    const std::vector<NodePtr> seen = platform::FindInView(CurScene(), query);
    ASSERT_FALSE(seen.empty()) << query;
    EXPECT_NEAR(node.WorldBox().Centre().x, seen.front()->WorldBox().Centre().x, 1) << query;
    EXPECT_NEAR(node.WorldBox().Centre().y, seen.front()->WorldBox().Centre().y, 1) << query;
}

// The highlight shown lies centred on the step's target.
inline void ExpectOverTarget(test::AtHome& game, const std::string& name) {
    const NodePtr highlight = game.Find("m_sprTouch");
    ASSERT_NE(highlight, nullptr);
    ExpectCentredOn(*highlight, TargetOf(name));
}

// A pointer of the step's overlay bobs from the node that follows its control, which lies centred on that control.
inline void ExpectPointerOver(const GuideStep& step, std::string_view pointer, const std::string& query) {
    ASSERT_NE(step.Overlay(), nullptr) << step.Name();
    const NodePtr found = step.Overlay()->Find(pointer);
    ASSERT_NE(found, nullptr) << pointer;
    ExpectCentredOn(base::Require(found->Parent(), "the pointer's follower"), query);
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
