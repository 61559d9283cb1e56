/*
 * Owns the game and turns each of the driver's steps into one frame of it. RunFrame counts the
 * frame first, since the clock handed to the game is worked out from that count, then steps the
 * game and looks for script errors. The frame count and the skipped seconds belong to this object,
 * not to the game, so time does not jump back on a restart.
 */
#include "drive/game/headless_game.h"

#include "base/log.h"
#include "platform/net/network.h"
#include "platform/service/link.h"
#include "server/stand_in.h"
#include "view/core/view.h"

namespace drive {
namespace {

// Ten in the morning in China, so that a long run stays within one day.
constexpr int64_t kFirstSecond = 1'767'232'800;
constexpr int kFramesPerSecond = 60;

}  // namespace

// Driver only stores the lambda here; it must not run until Start has filled m_game.
HeadlessGame::HeadlessGame(launch::Options options) : Driver([this] { RunFrame(); }), m_options(std::move(options)) {
    if (m_options.m_data.empty()) m_options.m_data = m_temporaryData.Path();
    // No browser opens without a window; the console says which page would have.
    platform::DivertLinks([](const std::string& link) {
        base::Log("opens {}", link);
        return true;
    });
    Start();
}

void HeadlessGame::Start() {
    m_game.emplace(m_options,
                   launch::Stepping{
                       .m_now = [this] { return kFirstSecond + m_skippedSeconds + m_frames / kFramesPerSecond; },
                       .m_onScriptError = [this](const std::string& trace) { m_scriptErrors.push_back(trace); },
                   });
}

void HeadlessGame::RunFrame() {
    ++m_frames;
    m_game->Step();
    // The exchange empties the list, so an error already thrown does not fail the next frame too.
    if (!m_keepsErrors && !m_scriptErrors.empty()) throw Failure("\n" + std::exchange(m_scriptErrors, {}).front());
}

void HeadlessGame::Login() {
    Wait("OnChangeServer");
    Wait("OnStart");
    Tap("OnStart");
    WaitUntil([] { return !view::FindPopup(view::VWaiting::NAME); }, "the account login");
    WaitUntil([this] { return Screen() != "VLoginMainView"; }, "the screen after the login");
    Step(2);
}

void HeadlessGame::Restart() {
    m_game.reset();
    Start();
}

void HeadlessGame::Cut() {
    GetStandIn().DropConnections();
    Step(2);
}

void HeadlessGame::Open(common::NOTIFY_TAG tag, common::Params params) {
    common::NotifyDispatch::Instance().AddNotification(tag, std::move(params));
    Step();
}

void HeadlessGame::WaitFor(std::string_view name) {
    WaitUntil([&] { return Screen() == name || Find(name); }, name);
}

void HeadlessGame::TapUntil(std::string_view name, platform::Point point) {
    WaitUntil(
        [&] {
            if (Screen() == name || Find(name)) return true;
            // A round that taps runs three frames here, and WaitUntil adds a fourth.
            Tap(point);
            return false;
        },
        name);
}

std::string HeadlessGame::Screen() const {
    return view::Views().m_curTag;
}

}  // namespace drive
