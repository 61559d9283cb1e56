#include "harness/game.h"

#include <sstream>

#include "drive/game/commands.h"
#include "platform/assets/asset_cache.h"
#include "view/core/view.h"
#include "view/guide/guide_util.h"

namespace test {
namespace {

// A test plays a new account that has been through the tutorial, unless it asks for one that has not.
launch::Options Quietly(launch::Options options) {
    base::SetLogLevel(base::LogLevel::ErrorsOnly);
    // Only an unset profile is filled in, so a test that passes TUTORIAL keeps its unfinished
    // guides.
    if (!options.m_test) options.m_test = server::TestProfile{.m_allGuides = true};
    return options;
}

}  // namespace

Game::Game(launch::Options options) : HeadlessGame(Quietly(std::move(options))) {
    auto& delegate = model::MessageDelegate::Instance();
    delegate.Divert([this, toServer = delegate.Divert({})](const base::NetData& payload) {
        m_sent.push_back(payload);
        // The payload is noted before this check, so Sent also finds requests that were held back.
        if (!m_holdsRequests) toServer(payload);
    });
}

Game::~Game() {
    // Without an engine there are no assets to ask about, so the checks are skipped.
    if (m_allowsMissing || !platform::Engine::Exists()) return;
    EXPECT_THAT(platform::Engine::Current().Assets().Missing(), testing::IsEmpty()) << "the pack lacks these";
    EXPECT_THAT(platform::MissingTimelines(), testing::IsEmpty()) << "the layouts lack these timelines";
    EXPECT_THAT(view::guide::TakeGuideSlips(), testing::IsEmpty()) << "guide steps that lost their way";
}

void Game::GoHome() {
    // On any other screen there is nothing to leave, and the call does nothing.
    if (Screen() != "VActivityMain") return;
    view::Views().OpenReturnView();
    WaitFor("VMainMenu");
}

void Game::Run(const std::string& commands, std::string_view name) {
    drive::Script script(*this, std::cout);
    drive::AddGameCommands(script, *this, std::cout);
    std::istringstream lines(commands);
    script.Run(lines, name);
}

void Game::Refuse(message::MSG_TAG type, int32_t result) {
    Receive(message::AckMsgBase{{type}, result});
}

void Game::ReceiveBytes(base::NetData payload) {
    base::Protected([&] { model::MessageDelegate::Instance().OnReceiveMsg(std::move(payload)); });
    Step();
}

const std::vector<common::Params>& Game::Record(common::NOTIFY_TAG tag) {
    // A deque keeps references to its elements valid when it grows at the end, which both the
    // listener and the caller rely on.
    std::vector<common::Params>& heard = m_records.emplace_back();
    common::NotifyDispatch::Instance().AddNotifyListener(tag, m_owner,
                                                         [&heard] { heard.push_back(common::curNotifyParam()); });
    return heard;
}

std::string Game::TextOf(std::string_view labelName) {
    const auto label = view::CurScene().Find<platform::Label>(labelName);
    if (!label) throw drive::Failure(fmt::format("there is no label {}", labelName));
    return label->Text();
}

bool Game::IsWaiting() {
    return view::FindPopup(view::VWaiting::NAME) != nullptr;
}

}  // namespace test
