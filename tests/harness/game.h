// The game under test: the real application and the real stand-in, headless, with a line for each thing a test does.
//
//   test::Game game(test::VETERAN);
//   game.Login();
//   game.Tap("OnBackpack");
//   game.Expect("背包");
//
// A script error fails the test, and so does a picture or timeline that the code asks for and the pack lacks.
#pragma once

#include <gmock/gmock.h>

#include "drive/game/headless_game.h"
#include "model/core/manager_base.h"

namespace test {

inline constexpr server::Profile NEW = server::Profile::New;
inline constexpr server::Profile VETERAN = server::Profile::Veteran;
// For a test of the tutorial: a new account that has completed none of it.
inline const server::TestProfile TUTORIAL{};

class Game : public drive::HeadlessGame {
public:
    explicit Game(server::Profile profile = NEW) : Game(launch::Options{.m_profile = profile}) {}
    explicit Game(launch::Options options);
    ~Game();

    // After a login: a pending sign-in lands on its tab, with the main menu behind it.
    void GoHome();

    // Runs commands as tripod-drive would, one a line; an `include` finds its file beside the file that `name` names.
    void Run(const std::string& commands, std::string_view name = "commands");

    // Hands the message to the client as if the server had sent it, and runs a frame.
    template <typename Message>
    void Receive(Message message) {
        ReceiveBytes(message::Encode(std::move(message)));
    }
    // The same with a reply that is only a refusal.
    void Refuse(message::MSG_TAG type, int32_t result);
    void ReceiveBytes(base::NetData payload);

    // From now on requests are noted but do not reach the stand-in, so that the test can play the server.
    void HoldRequests() { m_holdsRequests = true; }
    // And from then on they reach it again.
    void PassRequests() { m_holdsRequests = false; }
    // The requests of the class that the client has sent so far.
    template <typename Request>
    std::vector<Request> Sent() const {
        std::vector<Request> requests;
        for (const base::NetData& payload : m_sent) {
            if (message::Decode<message::MsgBase>(payload).m_nType != Request::TYPE) continue;
            requests.push_back(message::Decode<Request>(payload));
        }
        return requests;
    }

    // Collects the parameters of each delivery of the tag from now on. When the tag opens a screen, the opening
    // listens first and announces the change of screen, so what is collected is that change's parameter.
    const std::vector<common::Params>& Record(common::NOTIFY_TAG tag);

    // The text of the first label of that name on the scene, shown or not.
    static std::string TextOf(std::string_view labelName);
    static bool IsWaiting();
    // For a test that takes things out of the pack.
    void AllowMissingContent() { m_allowsMissing = true; }

private:
    base::Owner m_owner;
    std::vector<base::NetData> m_sent;
    std::deque<std::vector<common::Params>> m_records;
    bool m_holdsRequests = false;
    bool m_allowsMissing = false;
};

// A game as a test fixture: `struct Settings : test::Fixture<test::AtHome> { ... };`. Without it a fixture that
// derives from both would have to say which `Run` it means, since testing::Test has one too.
template <typename G>
struct Fixture : testing::Test, G {
    using G::G;
    using Game::Run;
};

}  // namespace test
