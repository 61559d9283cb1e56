#include "launch/game.h"

#include <chrono>
#include <thread>

#include "app/application.h"
#include "server/stand_in.h"

namespace launch {

Game::Game(const Options& options, const std::optional<Stepping>& stepping)
    : m_isSelfContained(!options.m_centre && !options.m_server) {
    if (!std::filesystem::is_directory(options.m_content)) {
        base::Raise("{}: there is no such content folder", options.m_content.string());
    }
    // With stepping, the caller supplies both clock and seed; otherwise the seed is the current
    // time and differs from run to run.
    const std::function<int64_t()> now = stepping ? stepping->m_now : [] { return int64_t{std::time(nullptr)}; };
    const int64_t seed = stepping ? options.m_seed : now();

    if (!options.m_centre) {
        m_standIn = std::make_unique<server::StandIn>(server::StandInOptions{
            .m_content = options.m_content,
            .m_data = options.m_data / "server",
            .m_profile = options.m_profile,
            .m_seed = seed,
            .m_now = now,
            .m_isPumped = stepping && m_isSelfContained,
            .m_gameServer = options.m_server,
            .m_test = options.m_test.value_or(server::TestProfile{}),
        });
    }
    m_application = std::make_unique<app::Application>(app::ApplicationOptions{
        .m_engine = {options.m_content, !stepping, options.m_width, options.m_height, "鼎立"},
        .m_account = {m_standIn ? m_standIn->Centre() : options.m_centre->ToString(), m_standIn != nullptr},
        .m_dataDir = options.m_data,
        .m_now = now,
        .m_seed = seed,
        .m_onScriptError = stepping ? stepping->m_onScriptError : nullptr,
    });
}

Game::~Game() = default;

void Game::Run() {
    m_application->GetEngine().Run();
}

void Game::Step() {
    m_application->GetEngine().Step();
    if (m_isSelfContained) {
        const auto begin = std::chrono::steady_clock::now();
        m_application->GetNetwork().Settle([this] { return m_standIn->Pump(); });
        m_secondsServing += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        return;
    }

    // A server elsewhere answers in its own time.
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

server::StandIn& Game::GetStandIn() const {
    return base::Require(m_standIn, "stand-in: the game uses another web centre");
}

}  // namespace launch
