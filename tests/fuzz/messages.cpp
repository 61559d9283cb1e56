// Every message type of the delegate's table, read by its own class from any payload: a payload reads whole or ends
// early, and nothing else can happen. The type is the payload's first int32; one that nobody handles stands for one
// that somebody does, so that every input reaches some class.
#include <algorithm>

#include "base/log.h"
#include "base/script_error.h"
#include "drive/game/headless_game.h"
#include "fuzz/support/frames.h"
#include "model/core/message_delegate.h"
#include "platform/net/message_manager.h"

namespace {

std::vector<message::MSG_TAG> g_types;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    base::SetLogLevel(base::LogLevel::Muted);
    // The game builds the delegate's table at start-up, and keeps it for good.
    static auto* game = new drive::HeadlessGame({.m_profile = server::Profile::Veteran});
    (void)game;
    for (const message::MSG_TAG type : model::MessageDelegate::Instance().HandledTypes()) {
        const auto wire = static_cast<int32_t>(type);
        if (wire != platform::MessageManager::NEWCONNECT && wire != platform::MessageManager::DISCONNECT)
            g_types.push_back(type);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const base::NetData payload(std::string(reinterpret_cast<const char*>(data), size));
    auto type = static_cast<message::MSG_TAG>(fuzz::TypeOf(payload));
    if (!std::ranges::binary_search(g_types, type)) type = g_types[static_cast<uint32_t>(type) % g_types.size()];
    try {
        model::MessageDelegate::Instance().DecodeOnly(type, payload);
    } catch (const base::ShortMessage&) {
    }
    return 0;
}
