/*
 * Tests the chat panel from both ends: lines that arrive from the server and lines that the player
 * types. Hear() feeds encoded messages to the receiving side without running a frame, and the
 * following Step() lets the panel catch up with the manager's list. Lines() and Said() then read
 * the panel from top to bottom, newest first. The rest covers refused and odd input, touches meant
 * for the town, and the layout of very long lines.
 */
#include "view/talk/talk_view.h"

#include "harness/at_home.h"

namespace view::talk {
namespace {

using namespace message;
using testing::ElementsAre;

struct ChatPanel : test::Fixture<test::AtHome> {
    explicit ChatPanel(launch::Options options = {}) : test::Fixture<test::AtHome>(std::move(options)) {}

    void OpenPanel() { Run("tap OnShow\nstep 20"); }

    // No frame runs, so several can arrive before the panel hears of any.
    static void Hear(rules::TalkInfo line) {
        // The line goes in as encoded bytes, so odd text has to pass the decoding too.
        MessageDelegate::Instance().OnReceiveMsg(Encode(MsgAckSendTalk{.m_tTalkInfo = std::move(line)}));
    }
    // These lines have type 1, the one that the panel shows in these tests.
    static void Hear(std::initializer_list<std::string> texts) {
        for (const std::string& text : texts) Hear(rules::TalkInfo{.m_nType = 1, .m_sContent = text});
    }

    // From top to bottom.
    static std::vector<NodePtr> Lines() {
        std::vector<NodePtr> lines = Named<ScrollView>("m_scrollView").Container()->Children();
        // Sorted by height on screen, with y growing upwards, so the result does not rest on the
        // order of the children.
        std::ranges::sort(lines, std::greater{}, [](const NodePtr& line) { return line->Position().y; });
        return lines;
    }

    static std::vector<std::string> Said() {
        std::vector<std::string> texts;
        for (const NodePtr& line : Lines()) texts.push_back(line->Find<Label>("m_labelContent")->Text());
        return texts;
    }
};

TEST_F(ChatPanel, ShowsEachOfTheNewestLinesOnceHoweverTheyArrive) {
    // A limit of three lets a few lines overflow the list.
    FindModel<TalkManager>().m_nMaxLine = 3;
    Hear({"A", "A"});
    Step();
    EXPECT_THAT(Said(), ElementsAre("A", "A"));
    Hear({"A", "B"});
    Hear(rules::TalkInfo{.m_nType = 2, .m_sContent = "elsewhere"});
    Step();
    // The list now holds A, A, A, B and drops its oldest. Equal texts remain separate lines, and
    // the line of type 2 takes no place among the three.
    EXPECT_THAT(Said(), ElementsAre("B", "A", "A"));
    Hear({"C", "D", "E", "F"});
    Step();
    // Four lines in one go exceed the limit, so C is pushed out before it was ever shown.
    EXPECT_THAT(Said(), ElementsAre("F", "E", "D"));

    Open(NOTIFY_TAG::PLAYER_MAINMENU_SETUP);
    Hear({"G"});
    Reopen();
    // G arrived after the change of screen, so the reopened panel must draw it from the manager's
    // list.
    EXPECT_THAT(Said(), ElementsAre("G", "F", "E"));
    EXPECT_EQ(FindModel<TalkManager>().GetTalkList(2).size(), 1U);
}

TEST_F(ChatPanel, SendsWhatIsTypedAndShowsOnlyWhatComesBack) {
    HoldRequests();
    OpenPanel();
    // The first OnSend finds an empty field and sends nothing, which is why only one request is
    // counted below.
    Run("tap OnSend\ntap m_editTalk");
    Type(std::string(60, ' '));
    Tap("OnSend");
    ASSERT_EQ(Sent<MsgDoSendTalk>().size(), 1U);
    // Sixty typed spaces are cut to 50 and are not trimmed away.
    EXPECT_EQ(Sent<MsgDoSendTalk>()[0].m_sContent, std::string(50, ' '));
    EXPECT_TRUE(IsWaiting());

    Refuse(MSG_TAG::TALK_SENDTALK, 0x2901);
    Run("step 10\nexpect 发言为空或过长");
    EXPECT_TRUE(Said().empty());
    EXPECT_EQ(Named<EditBox>("m_editTalk").Text(), "");
}

struct VeteranChat : ChatPanel {
    VeteranChat() : ChatPanel({.m_profile = test::VETERAN}) {}
};

// Text handling reads U+FFFF as the end of a text: a line that holds it, typed here or passed on by the server, is
// shown with a mark in its place, and each odd character of a push is one mark or nothing.
TEST_F(VeteranChat, ShowsALineOfAnyCharacters) {
    OpenPanel();
    const std::string words = "天下英雄唯使君与操耳";
    Run("tap m_editTalk");
    Type(words + "\xEF\xBF\xBF" + words + words);
    Tap("OnSend");
    Step(10);
    // 10 + 1 + 20 characters make 31, within the limit of 50, so nothing is cut here.
    const std::string shown = words + "\uFFFD" + words + words;
    ASSERT_EQ(Sent<MsgDoSendTalk>().size(), 1U);
    EXPECT_EQ(Sent<MsgDoSendTalk>()[0].m_sContent, shown);
    EXPECT_THAT(Said(), ElementsAre(shown));

    using namespace std::string_literals;
    // Bytes that form no valid UTF-8 give one mark each: ED A0 80 gives three and C0 AF two. A
    // well-formed noncharacter such as EF B7 90 gives a single mark, and each of the three control
    // characters becomes a space.
    const std::pair<std::string, std::string> pushed[] = {
        {words + "\xEF\xBF\xBF" + words, words + "\uFFFD" + words},
        {"\xED\xA0\x80" + words + "\xC0\xAF", "\uFFFD\uFFFD\uFFFD" + words + "\uFFFD\uFFFD"},
        {words + "\0\x1B\xC2\x85"s + words, words + "   " + words},
        {"\xEF\xB7\x90" + words + "\xF0\x9F\x98", "\uFFFD" + words + "\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& [text, shownAs] : pushed) {
        Hear(rules::TalkInfo{.m_nType = 1, .m_sContent = text});
        Step();
        // Drawing takes the text through the font code as well, which reading the label would not
        // do.
        Engine::Current().Render();
        EXPECT_EQ(Said().front(), shownAs);
    }
}

TEST_F(ChatPanel, WhileOpenItKeepsEveryTouchFromTheTown) {
    // Recording starts before the panel opens, so that both signals are caught: 0 on opening and 1
    // on hiding.
    const auto& signals = Record(NOTIFY_TAG::MAIL_MAIN_TALK);
    OpenPanel();
    for (const char* control : {"OnExpansion", "OnBuyToken", "m_building2", "m_layerScroll"})
        EXPECT_FALSE(Find(control)) << control;
    Run("tap OnHide\nstep 30");
    for (const char* control : {"OnExpansion", "m_building1", "OnShow"}) EXPECT_TRUE(Find(control)) << control;
    ASSERT_EQ(signals.size(), 2U);
    EXPECT_EQ(signals[0].FindInt(1), 0);
    EXPECT_EQ(signals[1].FindInt(1), 1);
}

TEST_F(ChatPanel, ALineIsAsTallAsItsTextAndAHostileOneIsHarmless) {
    OpenPanel();
    Hear({"short"});
    // Holds format signs, broken bytes, 50,000 line breaks and the largest time stamp at once; the
    // panel has to lay it out and draw it all the same.
    Hear(rules::TalkInfo{.m_nType = 1,
                         .m_sName = "%n\n\xe4" + std::string(9000, 'w'),
                         .m_nVip = 12,
                         .m_sContent = "%s{}\xff" + std::string(50'000, '\n') + std::string(500'000, 'x'),
                         .m_nTimeStamp = INT64_MAX});
    Hear({std::string(100, 'x')});
    Step();
    Engine::Current().Render();
    const std::vector<NodePtr> lines = Lines();
    ASSERT_EQ(lines.size(), 3U);
    // From the top the lines are the hundred x, the hostile one and "short". A line is its text's
    // height plus 45, and the wrapped x make the first taller than the last.
    EXPECT_EQ(lines[0]->ContentSize().height, lines[0]->Find("m_labelContent")->ContentSize().height + 45);
    EXPECT_GT(lines[0]->ContentSize().height, lines[2]->ContentSize().height);
    // Lines stack without a gap: the lower one's y plus its height is the y of the one above.
    EXPECT_EQ(lines[0]->Position().y, lines[1]->Position().y + lines[1]->ContentSize().height);
    EXPECT_FALSE(lines[0]->Find("m_sprVip")->IsVisible());
    EXPECT_THAT(lines[0]->Find<Label>("m_labelTime")->Text(), testing::MatchesRegex("[0-9]{2}:[0-9]{2}:00"));
    // The text must be cut before layout, or its line breaks alone would pass 640 by far.
    EXPECT_LT(lines[1]->ContentSize().height, 640);
    // Format signs appear literally, a broken byte becomes a mark, and the line break in the name
    // becomes a space.
    Run("expect %s{}\uFFFD\nexpect %n \uFFFDwww\nexpect 12");
}

}  // namespace
}  // namespace view::talk
