// The sheet and particle readers on any file: each reads it or gives a script error that names it.
#include "base/log.h"
#include "fuzz/support/pack_file.h"
#include "platform/assets/particle_file.h"
#include "platform/assets/sheet.h"

namespace {

fuzz::PackWithInput* g_pack = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    base::SetLogLevel(base::LogLevel::Muted);
    g_pack = new fuzz::PackWithInput;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path file = "effect/fuzz.xml";
    g_pack->Put(file, data, size);
    fuzz::Reading([&] { platform::ReadSheet(g_pack->Path() / file); });
    fuzz::Reading([&] { platform::ReadParticleFile(g_pack->Path() / file); });
    return 0;
}
