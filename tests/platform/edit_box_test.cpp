/*
 * Drives one edit box with simulated typing, keys and taps, and checks what it shows, what it
 * holds and the order in which its events reach m_log. The fixture's constructor shows the layout,
 * hooks the events to the log and taps the box, so a test starts with the box being edited, empty
 * and limited to four characters.
 */
#include "platform/stage.h"

namespace platform {
namespace {

using ::testing::ElementsAre;

class EditBoxTest : public test::Stage {
protected:
    EditBoxTest() {
        Record({"OnSend"});
        Show(R"(<layer><editbox name="m_box" at="200 100" size="300 40" limit="4" placeholder="军团名称"/>
                       <button at="500 100" size="80" on="OnSend" priority="-5"/></layer>)");
        m_box->SetEvents({.changed = [this] { m_log.push_back(m_box->Text()); },
                          .ended = [this] { m_log.emplace_back("ended"); },
                          .returned = [this] { m_log.emplace_back("returned"); }});
        m_driver.Tap("m_box");
    }

    OUTLET(EditBox, m_box);
};

TEST_F(EditBoxTest, EditsByCharactersUpToTheLimit) {
    EXPECT_THAT(m_driver.Texts(), ElementsAre("军团名称"));
    // 龙 is the fifth character and is dropped, as is 满 after it, which changes nothing and so logs
    // nothing.
    m_driver.Type("常山赵子龙");
    m_driver.Type("满");
    // Left and Backspace take 赵 out of the middle; Backspace at the very start logs nothing;
    // Delete then takes 常.
    for (const Key key : {Key::Left, Key::Backspace, Key::Home, Key::Backspace, Key::Delete}) m_driver.Press(key);
    m_driver.Type("泰\n");
    m_driver.Press(Key::Return);
    EXPECT_THAT(m_log, ElementsAre("常山赵子", "常山子", "山子", "泰山子", "ended", "returned"));
}

TEST_F(EditBoxTest, ShowsACompositionWithoutTakingIt) {
    const double start = m_box->CaretBox().x;
    m_engine.GetInput().Compose("zhao", 4);
    m_driver.Press(Key::Return);
    EXPECT_THAT(m_driver.Texts(), ElementsAre("zhao"));
    EXPECT_GT(m_box->CaretBox().x, start);
    EXPECT_EQ(m_box->Text(), "");
    m_driver.Type("赵");
    EXPECT_THAT(m_driver.Texts(), ElementsAre("赵"));
}

TEST_F(EditBoxTest, MasksFiltersAndEndsBeforeAButtonActs) {
    m_box->SetPassword(true);
    m_box->SetDigitsOnly(true);
    // Only 1 and 3 are digits, so two dots are shown while the event still gets the real "13".
    m_driver.Type("1a二3");
    EXPECT_THAT(m_driver.Texts(), ElementsAre("••"));
    m_driver.Tap("OnSend");
    EXPECT_THAT(m_log, ElementsAre("13", "ended", "OnSend"));
}

TEST_F(EditBoxTest, TakesEachOddCharacterAsAMarkOrNothing) {
    using namespace std::string_literals;
    // A stray byte becomes one mark each, a well-formed noncharacter one mark in all, and controls
    // vanish.
    const std::pair<std::string, std::string> cases[] = {
        {"天\xEF\xBF\xBF下", "天\uFFFD下"},
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},
        {"a\0b\x7F\xC2\x85"
         "c"s,
         "abc"},
        {"\xF0\x9F\x98", "\uFFFD\uFFFD\uFFFD"},
        {"\xEF\xB7\x90!", "\uFFFD!"},
    };
    for (const auto& [typed, taken] : cases) {
        // Emptied each round, or the limit of four would cut the next case.
        m_box->SetText("");
        m_driver.Type(typed);
        EXPECT_EQ(m_box->Text(), taken);
        m_engine.Render();
    }
}

TEST_F(EditBoxTest, SettingTheTextInsideChangedDoesNotFireAgain) {
    m_box->SetEvents({.changed = [this] {
        m_log.push_back(m_box->Text());
        m_box->SetText("9");
    }});
    m_driver.Type("123");
    // The handler left "9", so typing 4 gives "94".
    m_driver.Type("4");
    EXPECT_THAT(m_log, ElementsAre("123", "94"));
}

}  // namespace
}  // namespace platform
