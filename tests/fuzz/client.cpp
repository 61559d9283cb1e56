// The whole client, logged in on the main screen, as a hostile server talks to it: the input is the stream of frames
// that the server sends, each payload delivered on a frame of its own as the wire would. The types that only the
// connection posts are refused, as the wire refuses them. A script error is the game's own report and it goes on;
// a crash, a leak, undefined behaviour or a hang is a finding.
#include "base/log.h"
#include "base/script_error.h"
#include "drive/game/headless_game.h"
#include "fuzz/support/frames.h"
#include "model/core/message_delegate.h"
#include "platform/net/message_manager.h"

namespace {

drive::HeadlessGame* g_game = nullptr;

// What a single input may make the client do, so that one input stays a moment of play.
constexpr size_t kMostPayloads = 64;
constexpr int kFramesAfter = 5;

void Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        try {
            g_game->Step();
        } catch (const drive::Failure&) {
            // A script error, which the trace dialog shows.
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    base::SetLogLevel(base::LogLevel::Muted);
    g_game = new drive::HeadlessGame({.m_profile = server::Profile::Veteran});
    g_game->Login();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    for (base::NetData& payload : fuzz::FramesOf(data, size, kMostPayloads)) {
        const int32_t type = fuzz::TypeOf(payload);
        if (type == platform::MessageManager::NEWCONNECT || type == platform::MessageManager::DISCONNECT) continue;
        base::Protected([&] { model::MessageDelegate::Instance().OnReceiveMsg(std::move(payload)); });
        Step(1);
    }
    Step(kFramesAfter);
    return 0;
}
