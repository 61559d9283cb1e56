// The whole client, logged in, as a hostile server talks to it: the input is the stream of frames that the server
// sends, each payload delivered on a frame of its own as the wire would. The types that only the connection posts are
// refused, as the wire refuses them. A script error is the game's own report and it goes on; a crash, a leak,
// undefined behaviour or a hang is a finding.
#pragma once

#include <memory>

#include "base/log.h"
#include "base/script_error.h"
#include "drive/game/headless_game.h"
#include "fuzz/support/frames.h"
#include "model/core/message_delegate.h"
#include "platform/net/message_manager.h"

namespace fuzz {

class ClientGame {
public:
    // Logged in on that screen, which it is on again at each start.
    ClientGame(launch::Options options, std::function<void(drive::HeadlessGame&)> reach)
        : m_options(std::move(options)), m_reach(std::move(reach)) {
        base::SetLogLevel(base::LogLevel::Muted);
        Begin();
    }

    // A new game, on a new account, where the last has gone too far from where it began.
    void Begin() {
        m_game.reset();
        m_game = std::make_unique<drive::HeadlessGame>(m_options);
        m_game->Login();
        m_reach(*m_game);
    }

    void Feed(const uint8_t* data, size_t size) {
        for (base::NetData& payload : FramesOf(data, size, kMostPayloads)) {
            const int32_t type = TypeOf(payload);
            if (type == platform::MessageManager::NEWCONNECT || type == platform::MessageManager::DISCONNECT) continue;
            base::Protected([&] { model::MessageDelegate::Instance().OnReceiveMsg(std::move(payload)); });
            Step(1);
        }
        Step(kFramesAfter);
    }

private:
    // What a single input may make the client do, so that one input stays a moment of play.
    static constexpr size_t kMostPayloads = 64;
    static constexpr int kFramesAfter = 5;

    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            try {
                m_game->Step();
            } catch (const drive::Failure&) {
                // A script error, which the trace dialog shows.
            }
        }
    }

    launch::Options m_options;
    std::function<void(drive::HeadlessGame&)> m_reach;
    std::unique_ptr<drive::HeadlessGame> m_game;
};

}  // namespace fuzz
