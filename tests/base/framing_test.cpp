/*
 * Checks that payloads framed with a four-byte little-endian length come back whole however the
 * stream is cut, and that lengths which are too large or run past the data are refused.
 */
#include "base/framing.h"

#include <gmock/gmock.h>

#include "support/hex.h"

namespace base {
namespace {

using test::Hex;
using testing::ElementsAre;

TEST(Framing, PayloadsSurviveEveryWayOfCuttingTheStream) {
    const std::string stream = Hex("02000000 6162  00000000  01000000 63");
    ASSERT_EQ(Frame(NetData("ab")) + Frame({}) + Frame(NetData("c")), stream);
    for (size_t chunk = 1; chunk <= stream.size(); ++chunk) {
        FrameReader reader;
        std::vector<std::string> payloads;
        for (size_t at = 0; at < stream.size(); at += chunk) {
            reader.Feed(stream.substr(at, chunk));
            while (auto payload = reader.Next()) payloads.push_back(payload->Bytes());
        }
        EXPECT_THAT(payloads, ElementsAre("ab", "", "c")) << chunk;
        EXPECT_FALSE(reader.InMidFrame());
    }
}

TEST(Framing, AnOversizedLengthEndsTheStreamAfterTheWholeFramesBeforeIt) {
    FrameReader reader;
    // After the whole frame "a" comes a header of 0x100001, one more than the largest length
    // allowed. The second reader gets exactly 0x100000: it too yields nothing, but only because
    // the payload has yet to arrive.
    reader.Feed(Hex("01000000 61  01001000"));
    EXPECT_TRUE(reader.Next());
    EXPECT_FALSE(reader.Next());
    EXPECT_TRUE(reader.Oversized());

    FrameReader largest;
    largest.Feed(Hex("00001000"));
    EXPECT_FALSE(largest.Next());
    EXPECT_FALSE(largest.Oversized());
}

TEST(NetCodec, IsLittleEndianAndTrustsNoLength) {
    NetData data(Hex("feff  02000000 6869  ffffffff 00"));
    EXPECT_EQ(NetCodec::ReadData<int16_t>(data), -2);
    EXPECT_EQ(NetCodec::ReadData<std::string>(data), "hi");
    EXPECT_THROW(NetCodec::ReadData<std::string>(data), ShortMessage);
    // The failed read has used up its length bytes, leaving one byte; had it put them back, this
    // would read -1 and not throw.
    EXPECT_THROW(NetCodec::ReadData<int32_t>(data), ShortMessage);
}

}  // namespace
}  // namespace base
