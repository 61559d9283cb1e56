// The client on a veteran's main screen, as a hostile server talks to it (see ClientGame).
#include "fuzz/support/client_game.h"

namespace {

fuzz::ClientGame* g_client = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_client = new fuzz::ClientGame({.m_profile = server::Profile::Veteran}, [](drive::HeadlessGame&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_client->Feed(data, size);
    return 0;
}
