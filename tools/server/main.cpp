// tripod-server: the stand-in as a process of its own.
#include <fmt/format.h>

#include <csignal>
#include <cxxopts.hpp>

#include "base/file.h"
#include "base/log.h"
#include "base/script_error.h"
#include "base/user_folder.h"
#include "server/stand_in.h"

namespace {

cxxopts::Options Describe() {
    using cxxopts::value;
    cxxopts::Options options("tripod-server", "A web centre and a game server for Tripod, on loopback only.");
    auto add = options.add_options();
    add("content", "the content pack", value<std::string>()->default_value(base::DefaultContentDir()), "DIR");
    add("data", "where accounts and players are saved", value<std::string>(), "DIR");
    add("profile", "what a new account starts as", value<std::string>()->default_value("new"), "new|veteran");
    add("centre-port", "0 takes a free one", value<std::string>()->default_value("7380"), "PORT");
    add("game-port", "0 takes a free one", value<std::string>()->default_value("7381"), "PORT");
    add("seed", "of drops, draws and battles (default: the time)", value<int64_t>(), "N");
    add("quiet", "print only errors");
    add("h,help", "print this help");
    return options;
}

// Ports are parsed as text so that the range check and its message are made here. "0" is let
// through even if ParsePort yields nothing for it, and comes back as 0; other text without a port
// raises.
uint16_t ReadPort(const cxxopts::ParseResult& given, const std::string& option) {
    const auto& text = given[option].as<std::string>();
    const auto port = base::ParsePort(text);
    if (!port && text != "0") base::Raise("--{} is a number from 0 to 65535, not {}", option, text);
    return port.value_or(0);
}

server::StandInOptions Read(const cxxopts::ParseResult& given) {
    if (!given.unmatched().empty()) base::Raise("unexpected argument {}", given.unmatched().front());
    const auto profile = server::ParseProfile(given["profile"].as<std::string>());
    if (!profile) base::Raise("--profile is new or veteran, not {}", given["profile"].as<std::string>());

    server::StandInOptions options;
    options.m_content = given["content"].as<std::string>();
    // Unlike content, data has no default in Describe, so it must be counted before it is read.
    options.m_data =
        given.count("data") ? given["data"].as<std::string>() : base::UserDataDir("tripod-server").string();
    options.m_profile = *profile;
    options.m_centrePort = ReadPort(given, "centre-port");
    options.m_gamePort = ReadPort(given, "game-port");
    options.m_seed = given.count("seed") ? given["seed"].as<int64_t>() : options.m_now();
    return options;
}

void ServeUntilSignalled(const server::StandInOptions& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Threads inherit the mask of the thread that creates them, so this has to come before StandIn
    // is constructed.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    const server::StandIn standIn(options);
    fmt::print("centre {0}\nserver {1}:{2}\nplay with: tripod --centre {0}\n", standIn.Centre(), server::LOOPBACK,
               standIn.GamePort());
    // Stdout is fully buffered when piped, so without the flush a parent process could wait for
    // these lines until exit.
    std::fflush(stdout);
    int received = 0;
    // Returning from here destroys standIn, so a signal ends in normal destruction and exit code
    // 0.
    sigwait(&signals, &received);
}

}  // namespace

int main(int argc, char** argv) {
    try {
        cxxopts::Options options = Describe();
        const cxxopts::ParseResult given = options.parse(argc, argv);
        // Answered before Read, so help is printed even beside a bad port or profile.
        if (given.count("help")) {
            fmt::print("{}", options.help());
            return 0;
        }
        if (given.count("quiet")) base::SetLogLevel(base::LogLevel::ErrorsOnly);
        ServeUntilSignalled(Read(given));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tripod-server: {}\n", error.what());
        return 1;
    }
}
