/*
 * Turns the command line of the game or the driver into an Options. Describe lists the arguments
 * that the given program takes, cxxopts matches argv against them, and Read converts those present
 * over the defaults that Options already holds. Text that does not convert ends in a thrown error,
 * so the caller gets either a whole Options or, after --help, nothing.
 */
#include "launch/options.h"

#include <cxxopts.hpp>

#include "base/log.h"
#include "base/number.h"
#include "base/script_error.h"

namespace launch {
namespace {

cxxopts::Options Describe(Program program) {
    // Makes a separate holder for each option's text. It sets no default, so that count() in Read
    // tells a given option from an absent one; the defaults quoted in the help come from Options
    // and must be kept in step by hand.
    const auto text = [] { return cxxopts::value<std::string>(); };
    auto options = program == Program::Game
                       ? cxxopts::Options("tripod", "Tripod, a Three Kingdoms hero game.")
                       : cxxopts::Options("tripod-drive", "Plays Tripod without a window, one command a line.");
    auto add = options.add_options();
    add("content", "the content pack", text(), "DIR");
    add("data", "where settings and the stand-in's saves are kept", text(), "DIR");
    add("profile", "what a new account starts as", text(), "new|veteran");
    add("centre", "a web centre, in place of the built-in stand-in", text(), "HOST:PORT");
    add("server", "the game server that the pre-login returns", text(), "HOST:PORT");
    const bool windowed = program == Program::Game;
    add("size", windowed ? "the window's first size (default: 960x640)" : "of the pictures (default: 960x640)", text(),
        "WxH");
    add("quiet", "print only errors");
    add("h,help", "print this help");
    if (program == Program::Driver) {
        add("seed", "of the stand-in and the general generator (default: 1)", text(), "N");
        add("guides", "the guides that a new account has completed", text(), "all|none|ID,ID...");
        add("level", "of a new account", text(), "N");
        add("script", "", text());
        // The first bare argument becomes --script. The game has no such rule, so there a bare
        // argument stays unmatched and Read refuses it.
        options.parse_positional("script");
        options.positional_help("[SCRIPT]");
    }
    return options;
}

// Splits at the first x, so "960x640" gives 960 and 640. Nothing comes back when the x is missing,
// a side does not parse or a side is above 8192.
std::optional<std::pair<int, int>> ParseSize(const std::string& text) {
    constexpr int largest = 8192;
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = base::ParsePort(text.substr(0, x));
    const auto height = base::ParsePort(text.substr(x + 1));
    if (!width || !height || *width > largest || *height > largest) return std::nullopt;
    return {{*width, *height}};
}

// Serves both programs: count() is 0 for an option that Describe did not add, so the game passes
// over the driver's.
Options Read(const cxxopts::ParseResult& given) {
    if (!given.unmatched().empty()) base::Raise("unexpected argument {}", given.unmatched().front());
    const auto text = [&](const char* name) { return given[name].as<std::string>(); };
    const auto parsed = [&](const char* name, auto parse, const char* expected) {
        const auto value = parse(text(name));
        if (!value) base::Raise("--{} takes {}, not \"{}\"", name, expected, text(name));
        return *value;
    };

    Options options;
    if (given.count("content")) options.m_content = text("content");
    if (given.count("data")) options.m_data = text("data");
    if (given.count("script")) options.m_script = text("script");
    if (given.count("profile")) options.m_profile = parsed("profile", server::ParseProfile, "new or veteran");
    if (given.count("centre")) options.m_centre = parsed("centre", base::Endpoint::Parse, "HOST:PORT");
    if (given.count("server")) options.m_server = parsed("server", base::Endpoint::Parse, "HOST:PORT");
    if (given.count("seed")) options.m_seed = base::ToInt64(parsed("seed", base::ParseNumber, "a number"));
    if (given.count("guides")) options.m_test = parsed("guides", server::ParseGuides, "all, none or guide ids");
    if (given.count("level")) {
        const double level = parsed("level", base::ParseNumber, "a number");
        // The range is tested first, so that the cast fits an int32_t. A fraction is refused too:
        // 2.5 casts to 2, which differs.
        if (level < 1 || level > 1000 || level != static_cast<int32_t>(level)) {
            base::Raise("--level takes a level from 1, not \"{}\"", text("level"));
        }
        // Keeps what --guides has put there. The level must be read after the guides, whose
        // assignment replaces the whole of m_test.
        if (!options.m_test) options.m_test.emplace();
        options.m_test->m_level = static_cast<int32_t>(level);
    }
    if (given.count("size")) std::tie(options.m_width, options.m_height) = parsed("size", ParseSize, "WxH up to 8192");
    return options;
}

}  // namespace

std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv) {
    cxxopts::Options described = Describe(program);
    const cxxopts::ParseResult given = described.parse(argc, argv);
    // Comes before Read, so that --help is answered even beside a value that Read would refuse,
    // such as --level 0.
    if (given.count("help")) {
        fmt::print("{}", described.help());
        return std::nullopt;
    }
    if (given.count("quiet")) base::SetLogLevel(base::LogLevel::ErrorsOnly);
    return Read(given);
}

}  // namespace launch
