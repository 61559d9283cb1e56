// Plays a headless game as a person would: it sees what is on screen, and acts through real input.
#pragma once

#include <stdexcept>

#include "platform/engine.h"

namespace drive {

// A command that could not be carried out, or an expectation that does not hold.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A query is NAME or NAME:TAG, by member, node or callback name (see platform::FindInView).
class Driver {
public:
    // It drives whichever engine is live. `step` runs one frame; left out, it is the engine's own.
    explicit Driver(std::function<void()> step = {});

    void Step(int frames = 1);
    // Steps until `done`; fails, naming `what`, after 600 seconds of game time.
    void WaitUntil(const std::function<bool()>& done, std::string_view what);
    void Wait(std::string_view query);

    // The first match whose centre is on screen and which a touch there would reach, or null.
    platform::NodePtr Find(std::string_view query) const;
    // Every text in view, in drawing order.
    std::vector<std::string> Texts() const;
    bool Shows(std::string_view text) const;
    void Expect(std::string_view text) const;
    void ExpectNot(std::string_view text) const;
    std::string Tree() const;
    void Shot(const std::filesystem::path& pngFile) { platform::Engine::Current().SaveScreenshot(pngFile); }

    void Tap(std::string_view query);
    void Tap(platform::Point point);
    // Called before each tap, with what is on screen as the finger comes down.
    void BeforeEachTap(std::function<void()> look) { m_beforeTap = std::move(look); }
    // Follows the tutorial's highlight: waits for it, holds it to lying over the control, which must be in view whole,
    // with the pointer on screen, then taps it and sees it go.
    void Lead(std::string_view control);
    // The finger comes to rest before it lifts, so nothing is flung.
    void Drag(platform::Point from, platform::Point to) { Stroke(from, to, 0); }
    // A drag after a long press.
    void Hold(platform::Point from, platform::Point to);
    // Into the edit box that was tapped last.
    void Type(std::string text);
    void Press(platform::Key key);
    // The layers that claimed the last tap or drag as it began; those that are gone since are left out.
    std::vector<platform::LayerPtr> LastClaimants() const;

private:
    void Stroke(platform::Point from, platform::Point to, int restingFrames);
    void RequireFocus() const;
    void NoteClaimants();

    std::function<void()> m_step;
    std::function<void()> m_beforeTap;
    std::vector<std::weak_ptr<platform::Layer>> m_claimants;
};

}  // namespace drive
