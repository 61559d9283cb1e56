#include "gallery/guide_road.h"

#include <fstream>
#include <set>
#include <sstream>

#include "drive/game/commands.h"
#include "model/core/registry.h"
#include "view/guide/guide_step.h"

namespace gallery {
namespace {

// The road that the tests play, from the first dialogue to the arena.
const std::filesystem::path kRoad = std::filesystem::path(TRIPOD_SOURCE_DIR) / "tests/scripts/tutorial_road.drive";

// Half a second, as long as a screen's fade or a popup's slide.
constexpr int kReadingFrames = 30;

// The steps that have an overlay of their own, by their layouts; the templates that they include have none.
std::vector<std::string> StepsWithOverlays() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(model::ContentDir() / "ccb/guide")) {
        const std::string name = entry.path().stem().string();
        if (model::FindModel<model::GuideManager>().FindStep(name)) names.push_back(name);
    }
    return names;
}

bool IsShown(const platform::Node& node) {
    for (const platform::Node* at = &node; at; at = at->Parent()) {
        if (!at->IsVisible()) return false;
    }
    return true;
}

// The steps whose overlays are up and, for a highlight, revealed.
std::vector<std::string> ShownSteps(const std::vector<std::string>& names) {
    std::vector<std::string> shown;
    for (const std::string& name : names) {
        auto step =
            std::dynamic_pointer_cast<view::guide::GuideStep>(model::FindModel<model::GuideManager>().FindStep(name));
        const platform::NodePtr overlay = step ? step->Overlay() : nullptr;
        if (!overlay) continue;
        const platform::NodePtr touch = overlay->Find("m_sprTouch");
        if (!touch || IsShown(*touch)) shown.push_back(name);
    }
    return shown;
}

}  // namespace

int PictureTheGuides(const launch::Options& base, const std::filesystem::path& folder) {
    launch::Options options = base;
    options.m_test = server::TestProfile{};
    drive::HeadlessGame game(options);
    std::ostringstream answers;
    drive::Script script(game, answers);
    drive::AddGameCommands(script, game, answers);
    const std::vector<std::string> names = StepsWithOverlays();
    std::set<std::string> pictured;
    game.BeforeEachTap([&] {
        std::vector<std::string> fresh = ShownSteps(names);
        std::erase_if(fresh, [&](const std::string& name) { return pictured.contains(name); });
        if (fresh.empty()) return;
        // A player reads the step a moment before tapping, while what is still moving comes to rest.
        game.Step(kReadingFrames);
        for (const std::string& name : fresh) {
            pictured.insert(name);
            game.Shot(folder / ("guide-" + name + ".png"));
        }
    });
    game.Step();
    std::ifstream road(kRoad);
    if (!road) throw drive::Failure(kRoad.string() + " cannot be read");
    script.Run(road, kRoad.string());
    return static_cast<int>(pictured.size());
}

}  // namespace gallery
