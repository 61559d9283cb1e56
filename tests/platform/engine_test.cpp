#include "platform/action/actions.h"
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
    owner.Disown();
    Step(120);
    EXPECT_EQ(TakeLog(), (Lines{"cancelled", "tick", "once", "tick"}));
}

TEST(EngineStartTest, AMissingContentFolderIsNamed) {
    EXPECT_THAT([] { Engine({.contentDir = "/no/such/pack"}); },
                ThrowsMessage<base::ScriptError>(HasSubstr("/no/such/pack")));
    EXPECT_FALSE(Engine::Exists());
}

}  // namespace
}  // namespace platform
