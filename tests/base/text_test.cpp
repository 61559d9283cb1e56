/*
 * Checks the conversions between text and values: numbers, UTF-8 and XML. The common theme is bad
 * input: a number gives no value, broken bytes turn into replacement characters, and XML raises a
 * script error that tells where the trouble is.
 */
#include <gmock/gmock.h>

#include "base/number.h"
#include "base/script_error.h"
#include "base/utf8.h"
#include "base/xml.h"

namespace base {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Number, PrintsFourteenDigitsAndNoNegativeZero) {
    EXPECT_EQ(FormatNumber(-0.0), "0");
    // The binary sum is 0.30000000000000004; rounding to fourteen digits drops the tail.
    EXPECT_EQ(FormatNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatNumber(1234567890123), "1234567890123");
    EXPECT_EQ(FormatNumber(1e15), "1e+15");
}

TEST(Number, ParsesWholeTextsOnly) {
    EXPECT_EQ(ParseNumber(" -1.5e1 "), -15);
    EXPECT_EQ(ParseNumber("0x1A"), 26);
    for (const char* text : {"", "1x", "--1", "nan", "inf", "1 2"}) EXPECT_FALSE(ParseNumber(text)) << text;
    // A value beyond the integer range is clamped to its end.
    EXPECT_EQ(ToInt(1e30), INT32_MAX);
}

TEST(Utf8, BrokenBytesCostOnlyThemselves) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé鼎😀")), "aé鼎😀");
    // The z cuts a three-byte sequence short after two bytes: each of them becomes one U+FFFD and
    // the z survives. C0 80 is an overlong zero and costs two more.
    EXPECT_EQ(DecodeUtf8("\xE9\xBCz\xC0\x80"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Utf8, EveryTextReadsAsCharactersOnly) {
    using namespace std::string_view_literals;
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"天\xEF\xBF\xBF下", U"天\uFFFD下"},                              // U+FFFF, the end mark of text handling
        {"\xEF\xBF\xBE\xEF\xB7\x90\xEF\xB7\xAF", U"\uFFFD\uFFFD\uFFFD"},  // U+FFFE, U+FDD0, U+FDEF
        {"\xF0\x9F\xBF\xBF\xF4\x8F\xBF\xBE", U"\uFFFD\uFFFD"},            // the last two of planes 1 and 16
        {"\xEF\xB7\x8F\xEF\xB7\xB0", U"\uFDCF\uFDF0"},                    // beside the noncharacters
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},                          // a lone surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},                // beyond U+10FFFF
        {"\xE0\x80\xAF", U"\uFFFD\uFFFD\uFFFD"},                          // an overlong slash
        {"\xF0\x9F\x98", U"\uFFFD\uFFFD\uFFFD"},                          // cut at the end
        {"a\0b\x7F"sv, U"a\0b\x7F"sv},                                    // control characters are characters here
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(DecodeUtf8(text), expected) << text;
        // A second round trip must change nothing, since decoded text holds only characters that
        // can be encoded.
        EXPECT_EQ(DecodeUtf8(EncodeUtf8(DecodeUtf8(text))), expected) << text;
    }
    EXPECT_EQ(EncodeUtf8(U"\uFFFF\U0010FFFE"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    // Built from numbers, because a literal cannot name a surrogate or a value above U+10FFFF.
    EXPECT_EQ(EncodeUtf8(std::u32string{0xD800, 0x110000}), "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(Xml, ErrorsNameFileAndLine) {
    EXPECT_THAT([] { ParseXml("<a>\n<b>\n</a>", "f.xml"); }, ThrowsMessage<ScriptError>(HasSubstr("f.xml:3:")));
    EXPECT_THAT([] { LoadXml("none.xml"); }, ThrowsMessage<ScriptError>(HasSubstr("none.xml")));

    const XmlNode root = ParseXml("<a>\n<!-- c -->\n<b n='x'/></a>", "f.xml");
    // "x" is no number, so the optional read gives the fallback 7, while the required one below
    // throws. The line is 3 because the comment's line counts too.
    EXPECT_EQ(root.Child("b")->Int("n", 7), 7);
    EXPECT_THAT([&] { root.Child("b")->RequireInt("n"); }, ThrowsMessage<ScriptError>(HasSubstr("f.xml:3: n=\"x\"")));
}

}  // namespace
}  // namespace base
