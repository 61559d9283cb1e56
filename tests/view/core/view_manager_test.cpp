#include "harness/game.h"
#include "view/core/view.h"

namespace view {
namespace {

// Tags that no real screen is bound to.
constexpr NOTIFY_TAG OPEN_A = NOTIFY_TAG::POPUP_OPEN;
constexpr NOTIFY_TAG OPEN_B = NOTIFY_TAG::UPDATE_OPENVIEW;
constexpr NOTIFY_TAG OPEN_WIDGETS = NOTIFY_TAG::UPDATE_CLOSEVIEW;
constexpr NOTIFY_TAG PING = NOTIFY_TAG::UPDATE_PROGRESS;
constexpr NOTIFY_TAG OPEN_HANDING_OVER = NOTIFY_TAG::SCENARIO_CLOSE;
constexpr NOTIFY_TAG OPEN_HANDING_OVER_FADING = NOTIFY_TAG::POPUP_CLOSE;

struct Script {
    std::string m_log;
    bool m_mayOpen = true;
    bool m_abandons = false;
    bool m_fails = false;
    // Where the screen that hands over in its `create` sends the player.
    NOTIFY_TAG m_handOverTo = OPEN_A;
    std::function<void()> m_onClear = [] {};
};
Script s_script;

template <char Letter>
class Probe : public Screen {
public:
    static constexpr char LETTERS[] = {Letter, '\0'};
    static constexpr std::string_view NAME = LETTERS;
    static constexpr Color COLOR = Letter == 'A' ? Color{255, 0, 0} : Color{0, 0, 255};

    static bool MayOpen() { return s_script.m_mayOpen; }

    NodePtr create() override {
        Note(fmt::format("create{}", curNotifyParam().Int(1)));
        Listen(PING, [] { Note("ping"); });
        if (s_script.m_fails) base::Raise("{} cannot be built", NAME);
        return s_script.m_abandons ? nullptr : std::make_shared<ColorLayer>(COLOR);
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

// A screen that opens another from inside its `create` and then gives nothing, as a dialogue that is missing does.
template <char Letter>
class HandsOver : public Screen {
public:
    static constexpr char LETTERS[] = {Letter, '\0'};
    static constexpr std::string_view NAME = LETTERS;

    NodePtr create() override {
        s_script.m_log += "H.create ";
        DispatchNotification(s_script.m_handOverTo, 3);
        return nullptr;
    }
};

struct ViewManagerTest : testing::Test {
    ViewManagerTest() {
        s_script = {};
        Views().SetView(ClassOf<Probe<'A'>>(), OPEN_A);
        Views().SetView(ClassOf<Probe<'B'>>(), OPEN_B, TRANSITION_TYPE::FADEINOUT);
        Views().SetView(ClassOf<WithWidget>(), OPEN_WIDGETS);
        Views().SetView(ClassOf<HandsOver<'H'>>(), OPEN_HANDING_OVER);
        Views().SetView(ClassOf<HandsOver<'F'>>(), OPEN_HANDING_OVER_FADING, TRANSITION_TYPE::FADEINOUT);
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

// The scene's root holds the current screen's layer alone, and shows it.
bool CurrentOnShow() {
    const NodePtr root = CurScene().ChildByTag(ViewManager::SCROLL_TAG);
    return root && CurLayer().IsWithin(*root) && CurLayer().IsShown() && CurLayer().Parent()->Children().size() == 1;
}

// However the screen that hands over and the screen that it hands over to are bound, and whether that one opens or
// refuses, a screen is on show: the one handed over to, or else the one that was.
TEST_F(ViewManagerTest, AHandOverFromInsideACreateLeavesAScreenOnShowForEveryTransition) {
    const NOTIFY_TAG none = OPEN_HANDING_OVER;
    const NOTIFY_TAG fade = OPEN_HANDING_OVER_FADING;
    const struct {
        NOTIFY_TAG m_outer;
        NOTIFY_TAG m_to;
        bool m_refuses;
        std::string_view m_log;
    } cases[] = {
        {none, OPEN_A, false, "H.create A.create3 A.clear "}, {none, OPEN_B, false, "H.create B.create3 A.clear "},
        {fade, OPEN_A, false, "H.create A.create3 A.clear "}, {fade, OPEN_B, false, "H.create B.create3 A.clear "},
        {none, OPEN_A, true, "H.create A.create3 "},          {none, OPEN_B, true, "H.create B.create3 "},
        {fade, OPEN_A, true, "H.create A.create3 "},          {fade, OPEN_B, true, "H.create B.create3 "},
    };
    for (const auto& handOver : cases) {
        SCOPED_TRACE(fmt::format("{} {} {}", static_cast<int>(handOver.m_outer), static_cast<int>(handOver.m_to),
                                 handOver.m_refuses));
        s_script = {.m_handOverTo = handOver.m_to};
        m_game.Open(OPEN_A, {1});
        m_game.Step(60);
        s_script = {.m_abandons = handOver.m_refuses, .m_handOverTo = handOver.m_to};
        const NodePtr shown = Views().m_curLayer;
        const auto& changes = m_game.Record(NOTIFY_TAG::VIEW_CHANGE);

        DispatchNotification(handOver.m_outer);
        m_game.Step(60);
        EXPECT_EQ(s_script.m_log, handOver.m_log);
        EXPECT_TRUE(CurrentOnShow());
        EXPECT_EQ(Views().m_curLayer == shown, handOver.m_refuses);
        EXPECT_EQ(m_game.Screen(), handOver.m_refuses ? "A" : handOver.m_to == OPEN_A ? "A" : "B");
        EXPECT_EQ(changes.size(), handOver.m_refuses ? 0U : 1U);
    }
}

// An error that ends a `create` is shown, and ends the opening as a refusal does, whatever the transition.
TEST_F(ViewManagerTest, ACreateThatFailsLeavesTheShownScreenOnShow) {
    int errors = 0;
    const base::ScriptErrorHandler counter([&errors](const base::ScriptError&) { ++errors; });
    const NodePtr shown = Views().m_curLayer;
    s_script.m_fails = true;
    for (const NOTIFY_TAG open : {OPEN_A, OPEN_B}) {
        DispatchNotification(open);
        m_game.Step(60);
        EXPECT_EQ(m_game.Screen(), "A");
        EXPECT_EQ(Views().m_curLayer, shown);
        EXPECT_TRUE(CurrentOnShow()) << static_cast<int>(open);
    }
    EXPECT_EQ(errors, 2);
}

// The screen handed over to fades in over the one that was on show as that fades out, though the screen that handed
// over had hidden it while it was being built.
TEST_F(ViewManagerTest, AScreenHandedOverToWithAFadeFadesFromTheOneOnShow) {
    s_script.m_handOverTo = OPEN_B;
    DispatchNotification(OPEN_HANDING_OVER);
    const Image& frame = platform::Engine::Current().Render();
    const Color middle = frame.ColorAt(frame.Width() / 2, frame.Height() / 2);
    EXPECT_GT(middle.r, 200) << "the fade begins with the old screen";
    EXPECT_LT(middle.b, 50);
    m_game.Step(60);
    EXPECT_EQ(m_game.Screen(), "B");
    EXPECT_TRUE(CurrentOnShow());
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

TEST_F(ViewManagerTest, WithNothingToGoBackToTheWayBackLeadsHomeOnceTheHomeCanBeShown) {
    const auto isReached = std::make_shared<bool>(false);
    Views().SetHome({ClassOf<Probe<'B'>>(), OPEN_B}, [isReached] { return *isReached; });
    Views().OpenReturnView();
    EXPECT_EQ(m_game.Screen(), "A");

    // What the screen that is left pushes meanwhile is dropped, as on the way back to an entry.
    *isReached = true;
    s_script.m_onClear = [] { AddReturnView(OPEN_A); };
    Views().OpenReturnView();
    EXPECT_EQ(s_script.m_log, "B.create0 A.clear ");
    EXPECT_EQ(Views().GetReturnView(), nullptr);

    s_script.m_log.clear();
    Views().OpenReturnView();
    EXPECT_EQ(s_script.m_log, "") << "from the home itself";

    // An entry whose screen refuses is dropped all the same, or its button would refuse for ever.
    AddReturnView(OPEN_A, 2);
    s_script.m_mayOpen = false;
    Views().OpenReturnView();
    EXPECT_EQ(Views().GetReturnView(), nullptr);
    EXPECT_EQ(m_game.Screen(), "B");
}

}  // namespace
}  // namespace view
