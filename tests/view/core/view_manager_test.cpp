#include "harness/game.h"
#include "view/core/view.h"

namespace view {
namespace {

// Tags that no real screen is bound to.
constexpr NOTIFY_TAG OPEN_A = NOTIFY_TAG::POPUP_OPEN;
constexpr NOTIFY_TAG OPEN_B = NOTIFY_TAG::UPDATE_OPENVIEW;
constexpr NOTIFY_TAG OPEN_WIDGETS = NOTIFY_TAG::UPDATE_CLOSEVIEW;
constexpr NOTIFY_TAG PING = NOTIFY_TAG::UPDATE_PROGRESS;

struct Script {
    std::string m_log;
    bool m_mayOpen = true;
    bool m_abandons = false;
    std::function<void()> m_onClear = [] {};
};
Script s_script;

template <char Letter>
class Probe : public Screen {
public:
    static constexpr char LETTERS[] = {Letter, '\0'};
    static constexpr std::string_view NAME = LETTERS;

    static bool MayOpen() { return s_script.m_mayOpen; }

    NodePtr create() override {
        Note(fmt::format("create{}", curNotifyParam().Int(1)));
        Listen(PING, [] { Note("ping"); });
        return s_script.m_abandons ? nullptr : std::make_shared<Layer>();
    }

    void clear() override {
        Note("clear");
        s_script.m_onClear();
    }

private:
    static void Note(const std::string& event) { s_script.m_log += fmt::format("{}.{} ", Letter, event); }
};

// A screen that hears nothing itself; a widget in its tree does.
class WithWidget : public Screen {
public:
    static constexpr std::string_view NAME = "W";

    NodePtr create() override {
        auto layer = std::make_shared<Layer>();
        layer->Add<Widget>()->Listen(PING, [] { s_script.m_log += "W.widget.ping "; });
        return layer;
    }
};

struct ViewManagerTest : testing::Test {
    ViewManagerTest() {
        s_script = {};
        Views().SetView(ClassOf<Probe<'A'>>(), OPEN_A);
        Views().SetView(ClassOf<Probe<'B'>>(), OPEN_B, TRANSITION_TYPE::FADEINOUT);
        Views().SetView(ClassOf<WithWidget>(), OPEN_WIDGETS);
        m_game.Open(OPEN_A, {1});
        s_script.m_log.clear();
    }

    test::Game m_game;
};

TEST_F(ViewManagerTest, TheOldScreenIsClearedAfterTheNewIsBuiltAndThenHearsNothing) {
    const auto& changes = m_game.Record(NOTIFY_TAG::VIEW_CHANGE);
    const std::weak_ptr<Screen> old = Views().m_curLayerCtrl;
    DispatchNotification(OPEN_B, 2);
    DispatchNotification(PING);
    EXPECT_EQ(s_script.m_log, "B.create2 A.clear B.ping ");
    ASSERT_EQ(changes.size(), 1U);
    EXPECT_EQ(changes[0].Screen(1), ClassOf<Probe<'B'>>());

    EXPECT_FALSE(old.expired());
    m_game.Step();
    EXPECT_TRUE(old.expired());
}

TEST_F(ViewManagerTest, TheWidgetsOfAScreenThatFadesOutHearNothingMore) {
    m_game.Open(OPEN_WIDGETS);
    DispatchNotification(PING);
    EXPECT_EQ(s_script.m_log, "A.clear W.widget.ping ");

    DispatchNotification(OPEN_B, 2);
    DispatchNotification(PING);
    EXPECT_EQ(s_script.m_log, "A.clear W.widget.ping B.create2 B.ping ");
}

TEST_F(ViewManagerTest, ARefusalLeavesTheCurrentScreenWhole) {
    s_script.m_mayOpen = false;
    m_game.Open(OPEN_A);
    DispatchNotification(PING);
    EXPECT_EQ(s_script.m_log, "A.ping ");
    EXPECT_TRUE(CurLayer().IsOnScene());
}

TEST_F(ViewManagerTest, AnAbandonedOpeningLosesItsListenersAndIsNeverCleared) {
    s_script.m_abandons = true;
    DispatchNotification(OPEN_B);
    DispatchNotification(PING);
    EXPECT_EQ(s_script.m_log, "B.create0 A.ping ");
    EXPECT_EQ(m_game.Screen(), "A");
}

TEST_F(ViewManagerTest, ReturningDropsWhicheverEntryIsOnTopAfterwards) {
    AddReturnView(OPEN_B, 7, std::nullopt);
    s_script.m_onClear = [] { AddReturnView(OPEN_A); };
    Views().OpenReturnView();
    EXPECT_EQ(s_script.m_log, "B.create7 A.clear ");
    EXPECT_EQ(Views().GetReturnView()->params.Count(), 2);

    s_script.m_onClear = [] {};
    Views().OpenReturnView();
    EXPECT_EQ(Views().GetReturnView(), nullptr);
}

}  // namespace
}  // namespace view
