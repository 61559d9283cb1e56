/*
 * Checks that string length and slicing count characters, not bytes, and how language rows are
 * looked up.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include "common/localization.h"

namespace common {
namespace {

TEST(Text, CountsMixedWidths) {
    EXPECT_EQ(strLength("a鼎b"), 3);
    EXPECT_EQ(strLength("a\xE9"), 2);
    EXPECT_EQ(strSub("鼎立ab", 2, 4), "立ab");
    EXPECT_EQ(strSub("a\xE9", 2, 2), "\xE9");
    // The end 4 lies past the three characters, so there is no result.
    EXPECT_EQ(strSub("abc", 1, 4), std::nullopt);
}

TEST(Localization, TheLaterRowWinsAndAMissingKeyIsItsOwnText) {
    Localization language;
    language.InitLanguage(base::ParseXml(R"(<l><string key="0x1E000D" value="old"/><string key="0x1E000D" value="new"/>
        <string key="二" value=""/><other key="三" value="3"/></l>)"));
    EXPECT_EQ(GetErrDesc(0x1E000D), "new");
    EXPECT_EQ(GetErrDesc(0x100007), "0x100007");
    // An empty value still counts as found, unlike a missing key.
    EXPECT_EQ(GetZhNum(2), "");
    EXPECT_EQ(GetZhNum(3), "三");
}

}  // namespace
}  // namespace common
