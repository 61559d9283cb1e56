/*
 * Loads small XML layouts and checks the nodes, styles, errors and callbacks that come of them.
 * Show loads a layout for the fixture and fills its outlets, such as m_title; Member finds a node
 * by its name, and On supplies the callback that a button names. A bad layout throws while it
 * loads, but an outlet left empty throws only when it is used.
 */
#include "base/script_error.h"
#include "platform/stage.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

class LayoutTest : public test::Stage {
protected:
    OUTLET(Label, m_title);
};

TEST_F(LayoutTest, WritesOutStylesIncludesAndRepeats) {
    // A style may build on another: heading keeps the gold fill of label and replaces its font. A
    // style may also stand for an include, as card does, and is then written as an element of its
    // own.
    m_pack.Write("ccb/theme.xml", R"(<theme><color name="gold" value="#102030"/><font name="large" value="30"/>
        <style name="label" fill="gold" font="10"/><style name="heading" is="label" font="large"/>
        <style name="small" font="12"/><style name="card" is="include" file="ccb/card.ccbi" at="7 7"/></theme>)");
    m_pack.Write("ccb/card.xml", R"(<node size="200 100" at="1 1"><param name="title"/><param name="note"/>
        <heading name="m_title" at="50% 100%-10" text="{title}"/><label if="{note}" text="?"/></node>)");
    Show(R"(<layer><card name="m_card" title="商城" size="400 100">
        <repeat each="甲 乙 丙" columns="2" step="25% -5"><heading name="m_slot{i}" style="small" at="0 9" text="{item}"/></repeat>
      </card></layer>)");

    // No note was passed to the card, so the label that depends on it is left out and "?" is
    // missing.
    EXPECT_THAT(m_driver.Texts(), ElementsAre("商城", "甲", "乙", "丙"));
    // The style's place wins over the 1 1 that the included root gives itself.
    EXPECT_EQ(Member("m_card")->Position(), (Point{7, 7}));
    // The size given to the card, 400 by 100, wins over the file's own: 50% is 200, and 100% less
    // 10 is 90.
    EXPECT_EQ(m_title->Position(), (Point{200, 90}));
    EXPECT_EQ(m_title->Style(), (TextStyle{.m_size = 30, .m_fill = {16, 32, 48}}));
    EXPECT_EQ(m_title->Style(), ThemeText("heading"));
    EXPECT_EQ(Member<Label>("m_slot1")->Style().m_size, 12);
    // Places count from 1 and fill two columns: the second is one step of 25% of 400 to the right,
    // the third starts a new row 5 lower, at 9 - 5 = 4.
    EXPECT_EQ(Member("m_slot2")->Position(), (Point{100, 9}));
    EXPECT_EQ(Member("m_slot3")->Position(), (Point{0, 4}));
}

TEST_F(LayoutTest, ErrorsNameTheFileAndTheLine) {
    m_pack.Write("ccb/loop.xml", "<node>\n<include file='ccb/loop.ccbi'/></node>");
    const std::pair<const char*, const char*> cases[] = {
        {"<nod/>", "there is no element <nod>"},
        {"<node colour='red'/>", "<node> has no attribute colour"},
        {"<node at='1 2 3'/>", "at: \"1 2 3\" is not"},
        {"<label fill='gilt'/>", "fill: \"gilt\" is neither"},
        {"<label text='{who}'/>", "there is no parameter {who}"},
        {"<node style='plain'/>", "there is no style plain"},
        {"<sprite picture='../red.png'/>", "picture: \"../red.png\" is no picture"},
        {"<sheet file='no.plist'/>", "file: \"no.plist\" is no sheet"},
        {"<include file='ccb/no.ccbi'/>", "there is no layout ccb/no.ccbi"},
        {"<include file='ccb/loop.ccbi'/>", "styles or includes contain themselves"},
        {"<timeline name='t'><track node='m_no'/></timeline>", "node: \"m_no\" is no node"},
        {"<animate scale='1: 1; 0: 2'/>", "scale: \"0: 2\" comes too early"},
        {"<node>", ""},
    };
    for (const auto& [element, problem] : cases) {
        const std::string xml = fmt::format("<layer>\n{}</layer>", element);
        EXPECT_THAT([&] { Show(xml); }, ThrowsMessage<base::ScriptError>(HasSubstr(std::string(".xml:2: ") + problem)));
    }
    EXPECT_THAT([&] { LoadLayout("ccb/no.ccbi"); }, ThrowsMessage<base::ScriptError>(HasSubstr("ccb/no.ccbi")));
}

TEST_F(LayoutTest, AnUnboundOrMistypedOutletIsAScriptError) {
    // One layout has no such node, the other has one that is not a Label; both load, and leave the
    // outlet empty.
    for (const char* xml : {"<node/>", "<node name='m_title'/>"}) {
        Show(xml);
        EXPECT_FALSE(m_title);
        EXPECT_THAT([&] { m_title->SetText(""); }, ThrowsMessage<base::ScriptError>(HasSubstr("m_title")));
    }
}

TEST_F(LayoutTest, CallbacksMayComeLateAndEndWithTheirOwner) {
    auto owner = std::make_unique<LayoutOwner>();
    m_engine.Scene().AddChild(Load("<button at='50 50' size='50' on='OnTap'/>", *owner));
    // Nothing is bound to the name yet, so this tap does nothing and does not fail.
    m_driver.Tap("OnTap");
    owner->On("OnTap", [this] { m_log.emplace_back("tapped"); });
    m_driver.Tap("OnTap");
    // The button stays in the scene after its owner is gone, and a tap on it must not reach the
    // dead callback.
    owner.reset();
    m_driver.Tap("OnTap");
    EXPECT_THAT(m_log, ElementsAre("tapped"));
}

TEST_F(LayoutTest, ACallbackCalledByNameGetsTheTagAsFromItsButton) {
    On("OnClickTab", [this](int tag) { m_log.push_back(fmt::format("tab {}", tag)); });
    On("OnWake", [this] { m_log.emplace_back("wake"); });
    // This callback wants the item that was tapped, which a call by name cannot supply, so it
    // throws.
    On("OnPick", [](int, MenuItem&) {});
    EXPECT_TRUE(RunCallback("OnClickTab", 2));
    EXPECT_TRUE(RunCallback("OnWake", 7));
    EXPECT_FALSE(RunCallback("OnExpansion", 1));
    EXPECT_THAT(m_log, ElementsAre("tab 2", "wake"));
    EXPECT_THAT([&] { RunCallback("OnPick", 1); }, ThrowsMessage<base::ScriptError>(HasSubstr("without one")));
}

TEST_F(LayoutTest, ANodeFollowsTheControlThatItIsPlacedOver) {
    const NodePtr screen = Show("<layer><button at='100 200' size='80 40' tag='4' on='OnBottom'/></layer>");
    Show("<layer><node name='m_mark' over='OnBottom:4' at='0 5'/></layer>");
    // The button is centred on its place: 100 - 40 = 60 and 200 - 20 = 180, and the mark's own
    // offset adds 5.
    EXPECT_EQ(Member("m_mark")->WorldBox(), (Rect{60, 185, 80, 40}));
    screen->SetX(10);
    // The mark is moved during a frame, not at the moment its target moves.
    m_driver.Step();
    EXPECT_EQ(Member("m_mark")->WorldBox().x, 70);
}

}  // namespace
}  // namespace platform
