/*
 * Plays at random and watches for places where the game gets stuck. Each action gathers what can
 * be touched now, draws what to do, carries it out through the game and has DeadEnds look at who
 * claimed a touch; a few watched frames follow. Every draw comes from one generator started with
 * the seed, so adding, dropping or reordering a draw changes all the later play of that seed.
 */
#include "drive/game/monkey.h"

#include <fmt/format.h>

#include <random>

#include "drive/game/dead_ends.h"
#include "drive/sight.h"
#include "platform/control/edit_box.h"
#include "platform/control/menu_item.h"
#include "platform/control/scroll_view.h"
#include "view/core/view.h"
#include "view/guide/guide_util.h"

namespace drive {
namespace {

using platform::Engine;
using platform::Node;
using platform::Point;

// A tap's own frames, then a few more, so that most animations run on before the next action.
constexpr int kFramesAfterAction = 6;

// Texts that a player might type: Chinese, digits, signs, a broken sequence and a long line.
const std::vector<std::string> kTexts = {"张飞",     "12", "-5", "1.5", "%d%s", "\xE4\xB8", std::string(60, 'a'),
                                         "孙权 刘备"};

// The pointers own nothing and hold only until the next frame, which may remove nodes. Act
// therefore gathers them anew and reads a node's name and box before it taps.
struct Targets {
    std::vector<Node*> taps;
    std::vector<Node*> lists;
    // Layers that hear a touch at their centre: "tap anywhere to go on", or a mask.
    std::vector<Node*> layers;
};

Targets FindTargets() {
    Targets targets;
    Engine& engine = Engine::Current();
    engine.Scene().Visit([&](Node& node) {
        if (!node.IsShown()) return;
        // The highlight of a guide, which its mask lets a tap through to.
        if (node.Name() == "m_sprTouch" && platform::IsWithinReach(engine, node)) return targets.taps.push_back(&node);
        // A node joins at most one list. A disabled item stops at this branch and joins none, so
        // it is not taken for a layer further down.
        if (const auto* item = dynamic_cast<const platform::MenuItem*>(&node)) {
            if (item->IsEnabled() && platform::IsWithinReach(engine, node)) targets.taps.push_back(&node);
        } else if (dynamic_cast<const platform::EditBox*>(&node)) {
            if (platform::IsWithinReach(engine, node)) targets.taps.push_back(&node);
        } else if (dynamic_cast<const platform::ScrollView*>(&node)) {
            if (platform::IsWithinReach(engine, node)) targets.lists.push_back(&node);
        } else if (const auto* layer = dynamic_cast<const platform::Layer*>(&node)) {
            if (layer->IsTouchEnabled() && platform::IsWithinReach(engine, node)) targets.layers.push_back(&node);
        }
    });
    return targets;
}

class Monkey {
public:
    Monkey(HeadlessGame& game, uint32_t seed, SLIPS slips)
        : m_game(game), m_seed(seed), m_slips(slips), m_random(seed), m_deadEnds(game) {}

    void Act(int action) {
        const Targets targets = FindTargets();
        // With everything on offer, 0 to 69 taps a control, 70 to 81 drags a list, 82 to 89 types,
        // 90 to 95 taps any point and 96 to 99 drags anywhere. Layers get their turn only when no
        // control can be tapped. A choice with nothing to act on falls through to the next that
        // fits: 85 without a focused edit box taps any point.
        const int roll = Draw(0, 99);
        if (roll < 70 && !targets.taps.empty()) {
            Node& node = *targets.taps[Draw(0, static_cast<int>(targets.taps.size()) - 1)];
            m_last = fmt::format("tap {}", node.Name().empty() ? "a control" : node.Name());
            m_game.Tap(Inside(node));
            m_deadEnds.Touched();
        } else if (roll < 70 && !targets.layers.empty()) {
            Node& layer = *targets.layers[Draw(0, static_cast<int>(targets.layers.size()) - 1)];
            m_last = "tap a layer";
            m_game.Tap(Inside(layer));
            m_deadEnds.Touched();
        } else if (roll < 82 && !targets.lists.empty()) {
            Node& list = *targets.lists[Draw(0, static_cast<int>(targets.lists.size()) - 1)];
            const Point from = Inside(list);
            m_last = "drag a list";
            m_game.Drag(from, from + Point{Draw(-300, 300) * 1.0, Draw(-200, 200) * 1.0});
            m_deadEnds.Touched();
        } else if (roll < 90 && Engine::Current().GetInput().Focused()) {
            m_last = "type";
            m_game.Type(kTexts[Draw(0, static_cast<int>(kTexts.size()) - 1)]);
        } else if (roll < 96) {
            const Point point = AnyPoint();
            m_last = fmt::format("tap {:.0f} {:.0f}", point.x, point.y);
            m_game.Tap(point);
            m_deadEnds.Touched();
        } else {
            m_last = "drag";
            m_game.Drag(AnyPoint(), AnyPoint());
            m_deadEnds.Touched();
        }
        // Wraps the short text set above, giving for instance "action 3 of seed 7 (type) on" and
        // the screen that is current after the action.
        m_last = fmt::format("action {} of seed {} ({}) on {}", action, m_seed, m_last, m_game.Screen());
        for (int frame = 0; frame < kFramesAfterAction; ++frame) StepAndWatch();
    }

private:
    void StepAndWatch() {
        m_game.Step();
        // Targets are sought again, since the frame just run may have changed them.
        m_deadEnds.Watch(m_last, !FindTargets().taps.empty());
        // A guide step whose highlight never found its control has left the player before a mask with nothing to tap.
        if (const std::vector<std::string> slips = view::guide::TakeGuideSlips();
            !slips.empty() && m_slips == SLIPS::FAIL)
            throw Failure(fmt::format("{}, after {}", fmt::join(slips, "; "), m_last));
    }

    // Both ends are included and `from` must not exceed `to`, hence the checks in Act that a list
    // of targets is not empty.
    int Draw(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }

    // Somewhere inside the node's box, mostly near its middle.
    Point Inside(const Node& node) {
        const platform::Rect box = node.WorldBox();
        const Point centre = box.Centre();
        // The draws reach 30 percent of the size to either side: a box 200 wide with its centre at
        // x 100 is touched between 40 and 160.
        return {centre.x + box.width * Draw(-30, 30) / 100.0, centre.y + box.height * Draw(-30, 30) / 100.0};
    }

    Point AnyPoint() {
        return {Draw(0, static_cast<int>(platform::kDesignSize.width) - 1) * 1.0,
                Draw(0, static_cast<int>(platform::kDesignSize.height) - 1) * 1.0};
    }

    HeadlessGame& m_game;
    uint32_t m_seed;
    SLIPS m_slips;
    std::mt19937 m_random;
    std::string m_last = "the start";
    DeadEnds m_deadEnds;
};

}  // namespace

// Starts from whatever the game shows now, with fresh counters for the dead ends; a count of zero
// or less plays nothing.
void PlayMonkey(HeadlessGame& game, uint32_t seed, int actions, SLIPS slips) {
    Monkey monkey(game, seed, slips);
    for (int action = 1; action <= actions; ++action) monkey.Act(action);
}

}  // namespace drive
