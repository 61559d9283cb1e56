/*
 * Checks the order of work within a frame, which frames count as still, how timers end and how a
 * failed start is reported. The EngineTest cases plant notes that write to the log, advance with
 * Step and compare the log, while what a hook throws is collected as an error and the frame goes
 * on. The EngineStartTest cases change the environment first and then build an engine of their
 * own, as that is when it is read.
 */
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
    // The notes are planted in exactly the reverse of the order expected, so the log cannot come
    // out right merely because work runs in the order in which it was asked for.
    m_engine.AnswerLater(Note("answer"));
    m_engine.AddAnswerSource(owner, [note = Note("network")] {
        note();
        return false;
    });
    Scene().Run(Call(Note("action")));
    m_engine.Timers().NextFrame(owner, Note("timer"));
    Scene().SetUpdate(Note("update"));
    m_engine.Hooks().flushBus = [&] {
        m_log.emplace_back("bus");
        // An answer or a next-frame timer asked for in the middle of a frame waits for the
        // following one, so neither "too early" may show up after this single Step.
        m_engine.AnswerLater(Note("too early"));
        m_engine.Timers().NextFrame(owner, Note("too early"));
        base::Raise("broken");
        return false;
    };
    Scene().Add<Layer>()->HandleTouches({.ended = Note("touch")});
    m_engine.GetInput().Press({1, 1});
    m_engine.GetInput().Release({1, 1});
    Step();
    EXPECT_EQ(TakeLog(), (Lines{"touch", "bus", "update", "timer", "action", "network", "answer"}));
    EXPECT_EQ(TakeErrors(), Lines{"broken"});
}

// What may change the scene stirs the frame; a frame that nothing stirs is drawn as the last was, and not recorded.
TEST_F(EngineTest, OnlyAFrameThatRunsSomethingIsStirred) {
    base::Owner owner;
    bool delivers = false;
    // The exchange puts the flag back, so a stir lasts for one frame and the frames after it can
    // be still again.
    m_engine.AddAnswerSource(owner, [&] { return std::exchange(delivers, false); });
    bool dispatches = false;
    bool throws = false;
    m_engine.Hooks().flushBus = [&] {
        if (std::exchange(throws, false)) base::Raise("broken");
        return std::exchange(dispatches, false);
    };
    const auto layer = Scene().Add<Layer>();
    layer->HandleTouches({});
    const auto node = Scene().Add<Node>();
    const std::vector<std::pair<std::string, std::function<void()>>> stirs = {
        {"a touch",
         [&] {
             m_engine.GetInput().Press({1, 1});
         }},
        {"a notification", [&] { dispatches = true; }},
        {"a timer", [&] { m_engine.Timers().NextFrame(owner, [] {}); }},
        {"an action", [&] { node->Run(Call([] {})); }},
        {"an update", [&] { node->SetUpdate([&](double) { node->ClearUpdate(); }); }},
        {"an answer", [&] { m_engine.AnswerLater([] {}); }},
        {"a message", [&] { delivers = true; }},
        {"a removed node", [&] { Scene().Add<Node>()->RemoveFromParent(); }},
        {"a hook that throws", [&] { throws = true; }},
    };
    Step(2);
    // Throws away what the setup above has stirred.
    m_engine.TakeStillness();
    for (const auto& [what, stir] : stirs) {
        SCOPED_TRACE(what);
        Step();
        EXPECT_TRUE(m_engine.TakeStillness()) << "before";
        stir();
        Step();
        EXPECT_FALSE(m_engine.TakeStillness());
        Step(3);
        EXPECT_TRUE(m_engine.TakeStillness()) << "after";
        // The press of the first round is still held; letting go is a touch as well, so its frame
        // is run and its result taken before the next round looks for stillness.
        m_engine.GetInput().Release({1, 1});
        Step();
        m_engine.TakeStillness();
    }
    // An update that does nothing still runs, so the frame cannot be known to be still.
    node->SetUpdate([](double) {});
    Step();
    EXPECT_FALSE(m_engine.TakeStillness());
    EXPECT_EQ(TakeErrors(), Lines{"broken"});
}

TEST_F(EngineTest, TimersEndWhenCancelledFromInsideOrWithTheirOwner) {
    base::Owner owner;
    m_engine.Timers().Every(owner, 1, Note("tick"));
    m_engine.Timers().After(owner, 1.5, Note("once"));
    // The callback reads id by reference, which works because it first runs in a later Step, when
    // id has its value. The 120 steps make two seconds: cancelled at 0.5, tick at 1, once at 1.5,
    // tick at 2.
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
        // Copied at once, since setenv may invalidate the pointer that getenv returned.
        if (const char* old = std::getenv(name)) m_old = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Not copied, so the name must outlive the object; the callers pass literals.
    const char* m_name;
    // Empty if the variable was not set, which the destructor must tell from one set to an empty
    // text.
    std::optional<std::string> m_old;
};

TEST(EngineStartTest, AMissingContentFolderOrDisplayIsOneLineThatNamesIt) {
    EXPECT_THAT([] { Engine({.contentDir = "/no/such/pack"}); },
                ThrowsMessage<base::ScriptError>(HasSubstr("/no/such/pack")));
    EXPECT_FALSE(Engine::Exists());

    const test::TempPack pack;
    // All three go, so that neither a desktop session nor a chosen video driver lets the window
    // open.
    const ScopedEnv x("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    EXPECT_THAT([&] { Engine({.contentDir = pack.Path(), .window = true}); },
                ThrowsMessage<base::ScriptError>(HasSubstr("there is no display")));
    EXPECT_FALSE(Engine::Exists());
}

// Without a font in the pack or on the system, the first text says which package to install.
TEST(EngineStartTest, WithoutAChineseFontTheFirstTextNamesThePackage) {
    const test::TempPack pack;
    // Set before the engine starts; this configuration lists no font folders, so the fonts
    // installed on the system are not found.
    const ScopedEnv fonts("FONTCONFIG_FILE", pack.Write("fonts.conf", "<fontconfig></fontconfig>").c_str());
    Engine engine({.contentDir = pack.Path()});
    EXPECT_THAT([] { Label("鼎立"); },
                ThrowsMessage<base::ScriptError>(HasSubstr("install the package fonts-lxgw-wenkai")));
}

}  // namespace
}  // namespace platform
