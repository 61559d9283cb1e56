// The layout reader on any file, in the shipped pack with its theme, includes and pictures: the layout is written out
// and built for an owner, shown, and its timelines run for a few frames; or it is a script error that names the file.
// The same file is then read as the theme, with each of its styles, and as a bitmap font.
#include "base/log.h"
#include "fuzz/support/pack_file.h"
#include "platform/engine.h"
#include "platform/layout/blueprint.h"
#include "platform/layout/layout_builder.h"
#include "platform/layout/layout_owner.h"
#include "platform/layout/theme.h"

namespace {

struct Stage {
    fuzz::PackWithInput m_pack;
    platform::Engine m_engine{{.contentDir = m_pack.Path()}};
    base::ScriptErrorHandler m_errors{[](const base::ScriptError&) {}};
};

Stage* g_stage = nullptr;

class Owner : public platform::LayoutOwner {};

constexpr int kFrames = 3;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    base::SetLogLevel(base::LogLevel::Muted);
    g_stage = new Stage;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    g_stage->m_pack.Put("ccb/fuzz.xml", data, size);
    Owner owner;
    fuzz::Reading([&] {
        // A fresh set, since the engine's own keeps each file as it first read it.
        platform::Blueprints blueprints;
        const platform::NodePtr root = platform::LayoutBuilder(owner).Build(blueprints.Get("ccb/fuzz.ccbi"));
        g_stage->m_engine.Scene().AddChild(root);
        g_stage->m_engine.Step(kFrames);
        root->RemoveFromParent();
    });
    g_stage->m_engine.FreeRemoved();

    // Fresh themes, since the engine's own keeps the shipped one and each font as it first read it.
    g_stage->m_pack.Put("ccb/theme.xml", data, size);
    fuzz::Reading([] {
        platform::Theme theme;
        for (const auto& [name, style] : theme.m_styles) (void)theme.StyleText(name);
    });
    g_stage->m_pack.Restore("ccb/theme.xml");
    fuzz::Reading([] { (void)platform::Theme().BitmapFont("ccb/fuzz.fnt"); });
    return 0;
}
