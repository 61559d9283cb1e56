// Every message type that the client handles, as a broken or hostile server might send it, unasked: cut short at every
// length, with bytes flipped, with huge and negative counts, and refused; on the main screen and in a battle. The
// types come from the delegate's own table, so a new feature is covered by itself. Nothing may crash, hang or grow
// without bound, and the game goes on.
#include <fstream>

#include "base/script_error.h"
#include "drive/game/monkey.h"
#include "harness/game.h"
#include "message/chapter.h"
#include "message/combat.h"
#include "model/core/message_delegate.h"
#include "platform/net/message_manager.h"
#include "server/test_player.h"
#include "support/mangle.h"

namespace model {
namespace {

// What the stand-in sends at a veteran's login and around a won battle: a real example of most pushes, and of the
// battle's start and end.
std::map<int32_t, std::string> Examples() {
    std::map<int32_t, std::string> examples;
    test::TestPlayer player(server::Profile::Veteran);
    const auto note = [&] {
        for (const base::NetData& payload : player.SentPayloads()) {
            int32_t type = 0;
            std::memcpy(&type, payload.Bytes().data(), sizeof type);
            examples.emplace(type, payload.Bytes());
        }
    };
    note();
    EXPECT_EQ(player.Ask(message::MsgDoChapterChlg{.m_nStageTag = 0x10101}), 0);
    note();
    EXPECT_EQ(player.Ask(message::MsgDoCombatEnd{.m_nResult = rules::RESULT_TYPE::WIN, .m_nRounds = 7}), 0);
    note();
    return examples;
}

std::vector<std::string> Hostile(const std::map<int32_t, std::string>& examples) {
    std::vector<std::string> payloads;
    for (const message::MSG_TAG tag : MessageDelegate::Instance().HandledTypes()) {
        const auto type = static_cast<int32_t>(tag);
        // The connection's own news, which the wire refuses.
        if (type == platform::MessageManager::NEWCONNECT || type == platform::MessageManager::DISCONNECT) continue;
        const auto example = examples.find(type);
        for (std::string& bytes : example == examples.end() ? test::Invented(type) : test::Mangled(example->second)) {
            payloads.push_back(std::move(bytes));
        }
        payloads.push_back(test::Refusal(type));
    }
    return payloads;
}

int64_t ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stoll(line.substr(6));
    }
    return 0;
}

// A few at a time, so that a frame runs between them as it would on the wire.
void Deliver(test::Game& game, const std::vector<std::string>& payloads) {
    constexpr size_t kEachFrame = 16;
    for (size_t index = 0; index < payloads.size(); ++index) {
        base::Protected([&] { MessageDelegate::Instance().OnReceiveMsg(base::NetData(payloads[index])); });
        if (index % kEachFrame == kEachFrame - 1) game.Step();
    }
    game.Step(30);
}

// Still alive and answering: another screen opens.
void ExpectAlive(test::Game& game) {
    game.Open(common::NOTIFY_TAG::LINEUP_MAINVIEW_OPEN);
    game.WaitFor("VLineupMain");
}

TEST(HostileServer, NoMessageHowEverMangledStopsTheGame) {
    const auto examples = Examples();
    test::Game game(test::VETERAN);
    game.KeepScriptErrors();
    game.AllowMissingContent();
    game.Login();
    game.GoHome();
    const std::vector<std::string> payloads = Hostile(examples);
    ASSERT_GT(payloads.size(), 1000U);
    const int64_t before = ResidentKiB();

    Deliver(game, payloads);
    ExpectAlive(game);

    // The same in a battle, from a clean start, since what the garbage did to the player's state is anyone's guess.
    game.Restart();
    game.Login();
    game.GoHome();
    game.Tap("OnBattle");
    game.WaitFor("OnCombat");
    game.Tap("OnCombat");
    game.WaitFor("VCombat");
    Deliver(game, payloads);
    ExpectAlive(game);
    EXPECT_LT(ResidentKiB() - before, 512 * 1024) << "the mangled messages made memory grow";
}

// A new player in the tutorial, whose guides a refused, mangled or unasked completion or progress push might start,
// unlock or leave half done.
TEST(HostileServer, NoMessageHowEverMangledStopsTheTutorial) {
    const auto examples = Examples();
    test::Game game(launch::Options{.m_test = test::TUTORIAL});
    game.KeepScriptErrors();
    game.AllowMissingContent();
    game.Login();
    game.GoHome();
    game.WaitFor("VScenario");
    Deliver(game, Hostile(examples));
    ExpectAlive(game);
    // No spinner or mask is left that takes every touch for good, and the screen is not left blank.
    EXPECT_NO_THROW(drive::PlayMonkey(game, 1, 600));
}

}  // namespace
}  // namespace model
