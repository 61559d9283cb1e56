#include "platform/action/actions.h"
#include "platform/text/label.h"
#include "support/engine_fixture.h"

namespace platform {
namespace {

using EngineTest = test::EngineFixture;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(EngineTest, AFrameRunsInputBusUpdatesTimersActionsThenAnswers) {
    base::Owner owner;
    m_engine.AnswerLater(Note("answer"));
    m_engine.AddAnswerSource(owner, Note("network"));
    Scene().Run(Call(Note("action")));
    m_engine.Timers().NextFrame(owner, Note("timer"));
    Scene().SetUpdate(Note("update"));
    m_engine.Hooks().flushBus = [&] {
        m_log.emplace_back("bus");
        m_engine.AnswerLater(Note("too early"));
        m_engine.Timers().NextFrame(owner, Note("too early"));
        base::Raise("broken");
    };
    Scene().Add<Layer>()->HandleTouches({.ended = Note("touch")});
    m_engine.GetInput().Press({1, 1});
    m_engine.GetInput().Release({1, 1});
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"touch", "bus", "update", "timer", "action", "network", "answer"}));
    EXPECT_EQ(TakeErrors(), Lines{"broken"});
}

TEST_F(EngineTest, TimersEndWhenCancelledFromInsideOrWithTheirOwner) {
    base::Owner owner;
    m_engine.Timers().Every(owner, 1, Note("tick"));
    m_engine.Timers().After(owner, 1.5, Note("once"));
    const TimerId id = m_engine.Timers().Every(owner, 0.5, [&] {
        m_engine.Timers().Cancel(id);
        m_log.emplace_back("cancelled");
    });
    Step(120);
    EXPECT_EQ(m_engine.Timers().LiveCount(), 1U);
    owner.Disown();
    EXPECT_EQ(m_engine.Timers().LiveCount(), 0U) << "before they are swept";
    Step(120);
    EXPECT_EQ(TakeLog(), (Lines{"cancelled", "tick", "once", "tick"}));
}

// Sets an environment variable, or takes it away, for as long as it lives.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        if (const char* old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(EngineStartTest, AMissingContentFolderOrDisplayIsOneLineThatNamesIt) {
    EXPECT_THAT([] { Engine({.contentDir = "/no/such/pack"}); },
                ThrowsMessage<base::ScriptError>(HasSubstr("/no/such/pack")));
    EXPECT_FALSE(Engine::Exists());

    const test::TempPack pack;
    const ScopedEnv x("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    EXPECT_THAT([&] { Engine({.contentDir = pack.Path(), .window = true}); },
                ThrowsMessage<base::ScriptError>(HasSubstr("there is no display")));
    EXPECT_FALSE(Engine::Exists());
}

// Without a font in the pack or on the system, the first text says which package to install.
TEST(EngineStartTest, WithoutAChineseFontTheFirstTextNamesThePackage) {
    const test::TempPack pack;
    const ScopedEnv fonts("FONTCONFIG_FILE", pack.Write("fonts.conf", "<fontconfig></fontconfig>").c_str());
    Engine engine({.contentDir = pack.Path()});
    EXPECT_THAT([] { Label("鼎立"); },
                ThrowsMessage<base::ScriptError>(HasSubstr("install the package fonts-lxgw-wenkai")));
}

}  // namespace
}  // namespace platform
