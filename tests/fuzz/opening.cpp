// The client of a new player whose opening dialogue is up, as a hostile server talks to it (see ClientGame). What the
// inputs do to the player soon leaves the opening behind, so every so many inputs a new account starts it again.
#include "fuzz/support/client_game.h"
#include "view/core/view_manager.h"

namespace {

constexpr int kInputsPerAccount = 100;

fuzz::ClientGame* g_client = nullptr;
int g_inputs = 0;

// The sign-in that a new account finds first leads home, where the opening begins.
void ToTheOpening(drive::HeadlessGame& game) {
    if (game.Screen() == "VActivityMain") view::Views().OpenReturnView();
    game.WaitFor("VScenario");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    g_client = new fuzz::ClientGame({.m_test = server::TestProfile{}}, ToTheOpening);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (++g_inputs % kInputsPerAccount == 0) g_client->Begin();
    g_client->Feed(data, size);
    return 0;
}
