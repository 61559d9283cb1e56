// The whole game without a window, on a stepped clock, with a driver's hands on it.
#pragma once

#include <atomic>

#include "common/notify_tag.h"
#include "common/params.h"
#include "drive/driver.h"
#include "launch/game.h"

namespace drive {

class HeadlessGame : public Driver {
public:
    // Without a data folder it uses a temporary one. No frame has run yet.
    explicit HeadlessGame(launch::Options options);

    // Taps through the login screen to the first screen after it.
    void Login();
    // Ends the game and the stand-in, and starts both again on the same data folder.
    void Restart();
    // Drops the connection.
    void Cut();
    // Queues the notification and runs the frame that delivers it.
    void Open(common::NOTIFY_TAG tag, common::Params params = {});
    // Until a screen of that name is current, or a node of that name can be touched.
    void WaitFor(std::string_view name);
    // Taps the point until then, as one reads through a dialogue.
    void TapUntil(std::string_view name, platform::Point point);
    // Moves the wall clock of game and stand-in without running frames.
    void SkipTime(int64_t seconds) { m_skippedSeconds += seconds; }

    std::string Screen() const;
    server::StandIn& GetStandIn() const { return m_game->GetStandIn(); }
    double SecondsServing() const { return m_game->SecondsServing(); }

    // A frame in which a script error happens is a Failure, unless errors are kept for the caller to look at.
    void KeepScriptErrors() { m_keepsErrors = true; }
    const std::vector<std::string>& ScriptErrors() const { return m_scriptErrors; }

private:
    void Start();
    void RunFrame();

    base::TempDir m_temporaryData;
    launch::Options m_options;
    // The web centre's threads read the clock too.
    std::atomic<int64_t> m_frames = 0;
    std::atomic<int64_t> m_skippedSeconds = 0;
    std::vector<std::string> m_scriptErrors;
    bool m_keepsErrors = false;
    std::optional<launch::Game> m_game;
};

}  // namespace drive
