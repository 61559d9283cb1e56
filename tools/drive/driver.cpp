/*
 * Finds controls in the live engine's scene, sends touches and keys to its input, and runs frames
 * so that the game reacts. An action gives its input, lets Step run the frames that handle it, and
 * throws a Failure when it cannot be done. Taps and strokes also note, while the finger is down,
 * which layers claimed the touch. The engine is looked up anew in each call, so a driver goes on
 * working when a restart puts another engine in its place.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "drive/sight.h"
#include "platform/control/node_query.h"

namespace drive {
namespace {

using platform::Engine;
using platform::Point;

// What the tutorial's overlays name their highlight and their pointer.
constexpr std::string_view kHighlight = "m_sprTouch";
constexpr std::string_view kPointer = "m_sprPointer";
constexpr int kPatienceFrames = 600 * 60;
constexpr int kStrokeFrames = 10;
constexpr int kSettleFrames = 10;
// Just over 0.2 seconds.
constexpr int kLongPressFrames = 13;

}  // namespace

Driver::Driver(std::function<void()> step) : m_step(std::move(step)) {
    if (!m_step) m_step = [] { Engine::Current().Step(); };
}

void Driver::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) m_step();
}

// Asks before each frame, so nothing runs when `done` holds at once. `done` may itself act on the
// game, as the one in TapUntil does.
void Driver::WaitUntil(const std::function<bool()>& done, std::string_view what) {
    for (int frame = 0; !done(); ++frame) {
        if (frame == kPatienceFrames) {
            throw Failure(fmt::format("waited in vain for {}; on screen: {}", what, fmt::join(Texts(), " | ")));
        }
        Step();
    }
}

void Driver::Wait(std::string_view query) {
    WaitUntil([&] { return Find(query) != nullptr; }, query);
}

platform::NodePtr Driver::Find(std::string_view query) const {
    for (const platform::NodePtr& node : platform::FindInView(Engine::Current().Scene(), query)) {
        if (platform::IsWithinReach(Engine::Current(), *node)) return node;
    }
    return nullptr;
}

std::vector<std::string> Driver::Texts() const {
    return TextsInView(Engine::Current().Scene());
}

// Matches any part of a text: "12" counts as shown when a label reads "120".
bool Driver::Shows(std::string_view text) const {
    return std::ranges::any_of(Texts(), [text](const std::string& shown) { return shown.find(text) != shown.npos; });
}

void Driver::Expect(std::string_view text) const {
    if (!Shows(text)) throw Failure(fmt::format("\"{}\" is not among: {}", text, fmt::join(Texts(), " | ")));
}

void Driver::ExpectNot(std::string_view text) const {
    if (Shows(text)) throw Failure(fmt::format("\"{}\" is on screen", text));
}

std::string Driver::Tree() const {
    return DescribeTree(Engine::Current().Scene());
}

void Driver::Tap(std::string_view query) {
    if (const platform::NodePtr node = Find(query)) return Tap(node->WorldBox().Centre());
    // The second search only chooses the message: in view but out of reach, or not there at all.
    const bool inView = !platform::FindInView(Engine::Current().Scene(), query).empty();
    throw Failure(fmt::format("{} is {}", query, inView ? "disabled, or something covers it" : "not on screen"));
}

void Driver::Lead(std::string_view control) {
    Wait(kHighlight);
    // No frame runs between the wait and this search, so the result is not null. Holding the
    // pointer keeps the node alive for the IsOnScene check after the tap.
    const platform::NodePtr highlight = Find(kHighlight);
    const platform::Rect lit = highlight->WorldBox();
    const auto wholeInView = [](const platform::Node& node) {
        const platform::Rect box = node.WorldBox();
        // Two opposite corners stand for the whole box, each taken one unit inside its edges.
        return std::ranges::all_of(std::array{Point{box.x + 1, box.y + 1}, Point{box.Right() - 1, box.Top() - 1}},
                                   [&](Point corner) { return platform::IsInViewAt(node, corner); });
    };
    const std::vector<platform::NodePtr> controls = platform::FindInView(Engine::Current().Scene(), control);
    if (std::ranges::none_of(controls, [&](const platform::NodePtr& node) {
            return lit.Contains(node->WorldBox().Centre()) && wholeInView(*node);
        })) {
        throw Failure(fmt::format("the highlight lies over no {} that is wholly in view", control));
    }
    for (const platform::NodePtr& pointer : platform::FindInView(Engine::Current().Scene(), kPointer)) {
        if (!wholeInView(*pointer)) throw Failure("the pointer is partly off screen");
    }
    Tap(lit.Centre());
    if (highlight->IsOnScene()) throw Failure("the highlight is still there after its tap");
}

void Driver::Tap(Point point) {
    if (m_beforeTap) m_beforeTap();
    Engine::Current().GetInput().Press(point);
    Step();
    NoteClaimants();
    Engine::Current().GetInput().Release(point);
    Step(2);
}

void Driver::Hold(Point from, Point to) {
    Stroke(from, to, kLongPressFrames);
}

// `restingFrames` is the pause between touching down and moving: none for a drag, 13 for a hold.
// With equal points the finger never moves, so a hold becomes a long press in place.
void Driver::Stroke(Point from, Point to, int restingFrames) {
    platform::Input& input = Engine::Current().GetInput();
    input.Press(from);
    Step();
    NoteClaimants();
    Step(restingFrames);
    for (int frame = 1; frame <= kStrokeFrames && from != to; ++frame) {
        // The share still to go shrinks from 0.9 to 0, so the last move lands exactly on `to`:
        // from x 100 to 200 the finger goes to 110, 120 and so on up to 200.
        input.MoveTo(to + (from - to) * (1 - static_cast<double>(frame) / kStrokeFrames));
        Step();
    }
    Step(kSettleFrames);
    input.Release(to);
    Step(2);
}

void Driver::Type(std::string text) {
    RequireFocus();
    Engine::Current().GetInput().Type(std::move(text));
    Step();
}

void Driver::Press(platform::Key key) {
    RequireFocus();
    Engine::Current().GetInput().PressKey(key);
    Step();
}

void Driver::NoteClaimants() {
    m_claimants.clear();
    // Kept as weak pointers, so remembering a layer does not keep it alive once the game has
    // dropped it.
    for (const platform::LayerPtr& layer : Engine::Current().Touches().Claimants()) m_claimants.emplace_back(layer);
}

std::vector<platform::LayerPtr> Driver::LastClaimants() const {
    std::vector<platform::LayerPtr> alive;
    for (const auto& claimant : m_claimants) {
        if (platform::LayerPtr layer = claimant.lock()) alive.push_back(std::move(layer));
    }
    return alive;
}

void Driver::RequireFocus() const {
    if (!Engine::Current().GetInput().Focused()) throw Failure("no edit box is being edited");
}

}  // namespace drive
