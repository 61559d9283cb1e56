// Holds a message to hand-written bytes: with one field list for both directions, a wrong order agrees with itself.
#pragma once

#include <gtest/gtest.h>

#include "message/msg_base.h"
#include "support/hex.h"

namespace test {

template <typename Message>
Message DecodeHex(std::string_view hex) {
    return message::Decode<Message>(base::NetData(Hex(hex)));
}

// The message is written as these bytes, and they read back as a message that is written the same way.
template <typename Message>
void ExpectBytes(const Message& sent, std::string_view hex) {
    EXPECT_EQ(message::Encode(sent).Bytes(), Hex(hex)) << hex;
    EXPECT_EQ(message::Encode(DecodeHex<Message>(hex)).Bytes(), Hex(hex)) << hex;
}

}  // namespace test
