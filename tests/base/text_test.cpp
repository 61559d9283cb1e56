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
    EXPECT_EQ(FormatNumber(0.1 + 0.2), "0.3");
    EXPECT_EQ(FormatNumber(1234567890123), "1234567890123");
    EXPECT_EQ(FormatNumber(1e15), "1e+15");
}

TEST(Number, ParsesWholeTextsOnly) {
    EXPECT_EQ(ParseNumber(" -1.5e1 "), -15);
    EXPECT_EQ(ParseNumber("0x1A"), 26);
    for (const char* text : {"", "1x", "--1", "nan", "inf", "1 2"}) EXPECT_FALSE(ParseNumber(text)) << text;
    EXPECT_EQ(ToInt(1e30), INT32_MAX);
}

TEST(Utf8, BrokenBytesCostOnlyThemselves) {
    EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé鼎😀")), "aé鼎😀");
    EXPECT_EQ(DecodeUtf8("\xE9\xBCz\xC0\x80"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
}

TEST(Xml, ErrorsNameFileAndLine) {
    EXPECT_THAT([] { ParseXml("<a>\n<b>\n</a>", "f.xml"); }, ThrowsMessage<ScriptError>(HasSubstr("f.xml:3:")));
    EXPECT_THAT([] { LoadXml("none.xml"); }, ThrowsMessage<ScriptError>(HasSubstr("none.xml")));

    const XmlNode root = ParseXml("<a>\n<!-- c -->\n<b n='x'/></a>", "f.xml");
    EXPECT_EQ(root.Child("b")->Int("n", 7), 7);
    EXPECT_THAT([&] { root.Child("b")->RequireInt("n"); }, ThrowsMessage<ScriptError>(HasSubstr("f.xml:3: n=\"x\"")));
}

}  // namespace
}  // namespace base
