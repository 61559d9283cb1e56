// tripod-battle: computes the battles of a file of framed start pushes and prints how each ends.
#include <cxxopts.hpp>

#include "base/file.h"
#include "base/framing.h"
#include "base/log.h"
#include "base/script_error.h"
#include "message/combat.h"
#include "rules/combat/simulator.h"

namespace {

using message::MsgAckStartCombat;

// Raises for another message type or a refused start, so the caller gets only a start that was
// accepted.
rules::CombatStart ReadStart(base::NetData payload) {
    // Decodes the base alone first, from a payload that is not moved, because the full decoding
    // below needs it whole.
    if (message::Decode<message::MsgBase>(payload).m_nType != MsgAckStartCombat::TYPE)
        base::Raise("not a battle start");
    auto push = message::Decode<MsgAckStartCombat>(std::move(payload));
    // The cast prints a negative result as its bits: -1 becomes 0xFFFFFFFF.
    if (push.m_nResult != 0) base::Raise("a refusal, with the result 0x{:X}", static_cast<uint32_t>(push.m_nResult));
    return std::move(push.m_start);
}

void ComputeAll(const std::string& contentDir, const std::string& file) {
    const auto bytes = base::ReadFile(file);
    if (!bytes) base::Raise("cannot read {}", file);
    // Made once for all frames, and outside the try, so a failure to make it is not blamed on a
    // frame.
    rules::Simulator simulator(contentDir);
    base::FrameReader frames;
    frames.Feed(*bytes);
    // Counts from 1 and goes up only after a frame is printed, so an error names the frame being
    // worked on. After two good frames, a cut-off rest is reported as frame 3.
    int number = 1;
    try {
        for (; auto payload = frames.Next(); ++number)
            fmt::print("{}\n", rules::DescribeOutcome(*simulator.Compute(ReadStart(std::move(*payload)))));
        // The loop ends in the same way at a clean end, an overlong frame or a partial one; these
        // two checks tell them apart. Lines already printed stay printed.
        if (frames.Oversized()) base::Raise("the frame is too long");
        if (frames.InMidFrame()) base::Raise("the file ends in mid-frame");
    } catch (const std::exception& error) {
        base::Raise("{}: frame {}: {}", file, number, error.what());
    }
}

}  // namespace

// The try covers the whole body, so bad options and failed frames alike end as one line on stderr
// and exit code 1.
int main(int argc, char** argv) try {
    cxxopts::Options options("tripod-battle",
                             "Computes each framed battle-start push in FILE and prints one line for it:\n"
                             "result rounds draws key:hp key:hp ...\n");
    options.add_options()("content", "the content pack", cxxopts::value<std::string>(), "DIR");
    options.add_options()("file", "", cxxopts::value<std::string>())("h,help", "print this help");
    options.positional_help("FILE").parse_positional("file");
    const auto given = options.parse(argc, argv);
    // Comes before the check for FILE, so that --help works alone.
    if (given.count("help")) {
        fmt::print("{}", options.help());
        return 0;
    }
    if (!given.unmatched().empty()) base::Raise("unexpected argument {}", given.unmatched().front());
    if (!given.count("file")) base::Raise("no FILE given; try --help");

    base::SetLogLevel(base::LogLevel::Muted);
    ComputeAll(given.count("content") ? given["content"].as<std::string>() : base::DefaultContentDir().string(),
               given["file"].as<std::string>());
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "tripod-battle: {}\n", error.what());
    return 1;
}
