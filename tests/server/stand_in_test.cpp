#include "server/stand_in.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <nlohmann/json.hpp>

#include "base/file.h"
#include "base/framing.h"
#include "base/random.h"
#include "base/script_error.h"
#include "message/account.h"
#include "support/hex.h"
#include "support/raw_socket.h"

namespace server {
namespace {

using nlohmann::json;
using test::Hex;
using test::RawSocket;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The length is little-endian and does not count itself: 04000000 announces four bytes of payload.
std::string NextPayload(const RawSocket& socket) {
    base::NetData length(socket.Read(4));
    return socket.Read(base::NetCodec::ReadData<uint32_t>(length));
}

std::string Exchange(const RawSocket& socket, const std::string& payload) {
    socket.Write(base::Frame(base::NetData(payload)));
    return NextPayload(socket);
}

class StandInTest : public testing::Test {
protected:
    json Post(const std::string& action, const httplib::Params& form = {}) {
        return json::parse(httplib::Client("http://" + m_standIn.Centre()).Post("/account/" + action, form)->body);
    }

    json PreLogin(const json& signIn) { return Post("prelogin", {{"token", signIn.at("token")}}); }

    // Gives the reply, having read past the pushes of a successful login.
    static std::string LogIn(const RawSocket& socket, const json& preLogin) {
        message::MsgDoAccLogin request;
        request.m_nAccountID = std::stoll(preLogin.at("account").get<std::string>());
        request.m_sPassword = preLogin.at("ticket");
        // A successful login is followed by pushes, and the loop below reads them up to 01070000
        // 00000000, so the next Exchange gets its own answer. After a refusal it reads nothing
        // more.
        std::string reply = Exchange(socket, message::Encode(request).Bytes());
        while (reply.starts_with(LOGGED_IN) && NextPayload(socket) != Hex("01070000 00000000")) continue;
        return reply;
    }

    RawSocket Dial() const { return RawSocket::Dial(m_standIn.GamePort()); }

    static inline const std::string LOGGED_IN = Hex("00030000 00000000");
    base::TempDir m_data;
    StandInOptions m_options{base::DefaultContentDir(), m_data.Path(), Profile::Veteran, 1, [] { return 0x655F0000; }};
    StandIn m_standIn{m_options};
};

TEST_F(StandInTest, OnlyTheAccountsOwnTicketOpensTheGame) {
    const json guest = Post("guest");
    const json mine = PreLogin(guest);
    const json theirs = PreLogin(Post("guest"));
    const RawSocket socket = Dial();

    // The fixed clock 0x655F0000 comes back as eight little-endian bytes, and no login is needed
    // to ask for it.
    EXPECT_THAT(Exchange(socket, Hex("02030000")), StartsWith(Hex("02030000 00005f6500000000")));
    for (const json& ticket : {theirs["ticket"], guest["token"], json("")}) {
        EXPECT_EQ(LogIn(socket, {{"account", mine["account"]}, {"ticket", ticket}}), Hex("00030000 01030000 00000000"));
    }
    // The same request gets code 0x0302 before the login and 0x0101 after it, so the code shows
    // which side of the login the connection is on.
    EXPECT_EQ(Exchange(socket, Hex("01230000")), Hex("01230000 02030000 00000000"));
    EXPECT_THAT(LogIn(socket, mine), StartsWith(LOGGED_IN));

    // Two frames in one write, with payloads of four and eight bytes. Had either been answered,
    // the Exchange below would read that answer instead of its own.
    socket.Write(Hex("04000000 08070000  08000000 09070000 01000000"));  // one-way: no answers
    EXPECT_EQ(Exchange(socket, Hex("01230000")), Hex("01230000 01010000 00000000"));
}

TEST_F(StandInTest, RegisteringTakesOverTheGuestAndStoresNoSecret) {
    const json guest = Post("guest");
    const json before = PreLogin(guest);
    const httplib::Params credentials{{"name", "子龙"}, {"password", "hunter&=2"}, {"token", guest["token"]}};
    EXPECT_EQ(Post("register", credentials)["kind"], "member");
    EXPECT_EQ(Post("register", credentials)["error"], "该用户名已被注册");
    EXPECT_EQ(PreLogin(Post("login", credentials))["account"], before["account"]);

    const json second = Post("register", {{"name", "云长"}, {"password", "x"}, {"token", guest["token"]}});
    EXPECT_NE(PreLogin(second)["account"], before["account"]) << "a member's token must not rename the member";

    const std::string stored = *base::ReadFile(m_data.Path() / "accounts.json");
    // Only the start of the password is searched for, so it would be found however the & and =
    // after it were written.
    for (const json& secret : {json("hunter"), guest["token"], before["ticket"]}) {
        EXPECT_THAT(stored, Not(HasSubstr(secret.get<std::string>())));
    }
}

TEST_F(StandInTest, TheCentreRejectsWhatItCannotVouchFor) {
    // The centre already holds an account when the cases run.
    Post("guest");
    const std::pair<std::string, httplib::Params> cases[] = {
        {"login", {{"name", "游客10001"}, {"password", ""}}},
        {"register", {{"name", "\xff"}, {"password", "x"}}},
        {"register", {{"name", "   "}, {"password", "x"}}},
        {"register", {{"name", "a"}}},
        {"resume", {{"token", "made up"}}},
        {"prelogin", {}},
    };
    for (const auto& [action, form] : cases) EXPECT_TRUE(Post(action, form).contains("error")) << action;
}

TEST_F(StandInTest, TicketsAndPortsSurviveARestart) {
    const json guest = Post("guest");
    const json preLogin = PreLogin(guest);
    const RawSocket old = Dial();
    LogIn(old, preLogin);
    // Kept from before the stop: dialling this number, not the current port, is what proves that
    // the port stayed the same.
    const uint16_t port = m_standIn.GamePort();

    m_standIn.Stop();
    EXPECT_EQ(old.Read(1), "");
    m_standIn.Start();
    EXPECT_THAT(LogIn(RawSocket::Dial(port), preLogin), StartsWith(LOGGED_IN));
    EXPECT_EQ(PreLogin(guest), preLogin);
}

TEST_F(StandInTest, ASecondOneTakesNeitherItsFolderNorItsPorts) {
    EXPECT_THROW(StandIn{m_options}, base::ScriptError);
    // With a folder of its own, the second instance can only clash over the port.
    m_options.m_data /= "other";
    m_options.m_centrePort = base::Endpoint::Parse(m_standIn.Centre())->m_port;
    EXPECT_THROW(StandIn{m_options}, base::ScriptError);
}

TEST_F(StandInTest, SurvivesHostileClients) {
    // Announces eight bytes, sends two and hangs up, as the temporary socket closes at the end of
    // the statement.
    Dial().Write(Hex("08000000 0003"));
    const RawSocket greedy = Dial();
    greedy.Write(Hex("ffffffff"));
    EXPECT_EQ(greedy.Read(1), "");

    const RawSocket socket = Dial();
    // An empty frame and a one-byte frame, both too short for a type, must leave the connection
    // usable.
    socket.Write(Hex("00000000  01000000 ff"));
    // The password claims 0x7FFFFFFF bytes and brings none; the answer is a result code, not a
    // dropped connection.
    EXPECT_EQ(Exchange(socket, Hex("00030000 0100000000000000 ffffff7f")), Hex("00030000 02010000 00000000"));
    LogIn(socket, PreLogin(Post("guest")));

    // Every game type, with bodies of small, huge and negative numbers, is answered under its own type.
    constexpr int32_t VALUES[] = {0, 0, 0, 1, 1, 2, 3, 7, 101, 1001, -1, INT32_MAX, INT32_MIN};
    // A fixed seed gives the same bodies on each run, so a failure can be repeated.
    base::Random random(1);
    for (int32_t feature = 7; feature < 64; ++feature) {
        // Eight types per feature with twelve bodies each. The types end in 0 to 7, which keeps
        // out 0x0708 and 0x0709: they get no answer, and the loop below would wait for one.
        for (int32_t attempt = 0; attempt < 8 * 12; ++attempt) {
            base::NetData request;
            base::NetCodec::WriteData(request, feature << 8 | attempt % 8);
            const std::string type = request.Bytes();
            for (int field = 0; field < 6; ++field) {
                base::NetCodec::WriteData(request, VALUES[random.Draw(0, std::ssize(VALUES) - 1)]);
            }
            // Pushes may arrive before the answer, so frames of other types are skipped.
            std::string answer = Exchange(socket, request.Bytes());
            while (!answer.starts_with(type)) answer = NextPayload(socket);
            EXPECT_NE(answer, type + Hex("03010000 00000000"))
                << "a fault in " << std::hex << (feature << 8 | attempt % 8);
        }
    }
}

}  // namespace
}  // namespace server
