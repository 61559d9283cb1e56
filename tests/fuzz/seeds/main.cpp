// Writes the fuzz targets' seed corpora: real traffic from the drive scripts' runs against the stand-in, and the
// shipped pack's files. Usage: fuzz-seeds CORPUS_FOLDER SCRIPT...
#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "base/file.h"
#include "base/framing.h"
#include "base/log.h"
#include "drive/game/commands.h"
#include "fuzz/support/frames.h"
#include "launch/options.h"
#include "message/account.h"
#include "model/core/message_delegate.h"
#include "server/centre/accounts.h"
#include "server/core/session.h"

namespace {

namespace fs = std::filesystem;

// Requests and answers are both cut at this size: 40 payloads make files of 16, 16 and 8.
constexpr size_t kEachInput = 16;          // payloads an input
// The limit is inclusive: a file of exactly 12288 bytes still counts.
constexpr size_t kLargestFile = 12 << 10;  // pack files above it would make the corpus heavy
// The limit is exclusive: layouts and sheets must stay under 2048 bytes.
constexpr size_t kLargestLayout = 2 << 10;

// As the script's "# options:" line says, as ctest runs it.
launch::Options OptionsOf(const fs::path& script) {
    std::ifstream lines(script);
    std::string first;
    // A script that cannot be opened leaves the line empty, so the parser sees the program name
    // alone.
    std::getline(lines, first);
    constexpr std::string_view kOptions = "# options:";
    // The first word stands where argv[0] would, since the parser takes a count and an array as
    // main does.
    std::vector<std::string> words{"fuzz-seeds"};
    std::istringstream given(first.starts_with(kOptions) ? first.substr(kOptions.size()) : "");
    for (std::string word; given >> word;) words.push_back(word);
    // These pointers borrow the characters held in words, so words must not change or go away
    // before the parse is done.
    std::vector<const char*> argv;
    argv.reserve(words.size());
    for (const std::string& word : words) argv.push_back(word.c_str());
    // Options that do not parse make value() throw. Neither this function nor main catches that,
    // so the run ends there.
    return launch::ParseOptions(launch::Program::Driver, static_cast<int>(argv.size()), argv.data()).value();
}

// What the client sent on the script's road.
std::vector<base::NetData> RequestsOf(const fs::path& script, const launch::Options& options) {
    std::vector<base::NetData> sent;
    drive::HeadlessGame game(options);
    auto& delegate = model::MessageDelegate::Instance();
    // The inner Divert runs first, while the capture is set up, and hands back the handler that
    // was in place. The new handler copies the payload and then passes it on; without that second
    // call the script's requests would go no further and its later commands would wait for replies
    // in vain.
    delegate.Divert([&sent, onward = delegate.Divert({})](const base::NetData& payload) {
        sent.push_back(payload);
        onward(payload);
    });
    std::ostringstream answers;
    drive::Script run(game, answers);
    drive::AddGameCommands(run, game, answers);
    game.Step();
    std::ifstream lines(script);
    // A script that fails halfway is reported on stderr, and what it had sent by then is still
    // returned and becomes seeds.
    try {
        run.Run(lines, script.string());
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", script.string(), error.what());
    }
    return sent;
}

// What the stand-in answers to those requests, after a login of its own.
std::vector<base::NetData> AnswersTo(const std::vector<base::NetData>& requests, const launch::Options& options) {
    // Declared first so that it is destroyed last, after the accounts and the lobby that were
    // given paths inside it.
    base::TempDir data;
    server::Accounts accounts(data.Path() / "accounts.json");
    const server::SignIn guest = accounts.CreateGuest();
    server::Lobby lobby({.m_content = base::DefaultContentDir(),
                         .m_data = data.Path(),
                         .m_profile = options.m_profile,
                         .m_seed = options.m_seed,
                         .m_test = options.m_test.value_or(server::TestProfile{})},
                        accounts);
    server::Session session(lobby);
    // The guest's id and ticket serve as account and password, so the session has a login before
    // the recorded requests are replayed. The replies to this login open the returned list.
    base::NetData login =
        message::Encode(message::MsgDoAccLogin{.m_nAccountID = guest.m_id, .m_sPassword = guest.m_ticket});
    std::vector<base::NetData> answers = session.Serve(login);
    // Each request is copied, so serving it cannot alter the const list, which main writes out
    // afterwards.
    for (base::NetData request : requests) {
        for (base::NetData& answer : session.Serve(request)) answers.push_back(std::move(answer));
    }
    return answers;
}

// Makes the parent folders first, so callers can name a file in a corpus folder that does not
// exist yet.
void Write(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    base::WriteFileAtomically(file, bytes);
}

// The payloads as streams of frames, a few to a file.
void WriteStreams(const fs::path& folder, const std::string& name, const std::vector<base::NetData>& payloads) {
    // The file number is the index of its first payload divided by 16, so payloads 16 to 31 land
    // in "-001". An empty list writes no file.
    for (size_t first = 0; first < payloads.size(); first += kEachInput) {
        std::string stream;
        for (size_t at = first; at < std::min(payloads.size(), first + kEachInput); ++at)
            stream += base::Frame(payloads[at]);
        Write(folder / fmt::format("{}-{:03}", name, first / kEachInput), stream);
    }
}

void WritePackFiles(const fs::path& corpus) {
    const fs::path pack = base::DefaultContentDir();
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(pack)) files.push_back(entry.path());
    // Directory iteration has no fixed order. Sorting makes the choice of one layout in three come
    // out the same for the same pack.
    std::ranges::sort(files);
    int layouts = 0;
    for (const fs::path& path : files) {
        const fs::directory_entry entry(path);
        if (!entry.is_regular_file() || entry.path().extension() != ".xml" || entry.file_size() > kLargestFile)
            continue;
        const std::string file = entry.path().lexically_relative(pack).string();
        const std::string text = base::ReadFile(entry.path()).value();
        std::string seed = file;
        // Flattens the path into a single file name, as "config/a.xml" into "config_a.xml"; file
        // keeps its slashes for the prefix tests below.
        std::ranges::replace(seed, '/', '_');
        // These seeds carry the pack path on their first line, ahead of the text, so the input
        // itself tells which file it is.
        if (file.starts_with("config/") || file.starts_with("server/"))
            Write(corpus / "config" / seed, fmt::format("{}\n{}", file, text));
        // One small layout in three, the theme and the bitmap fonts, and the small sheets and particles.
        if (file.starts_with("ccb/") && text.size() < kLargestLayout && layouts++ % 3 == 0)
            Write(corpus / "layouts" / seed, text);
        // Held only to the larger limit. If the theme was also picked as a layout above, this
        // writes the same text under the same name.
        if (file == "ccb/theme.xml" || file.starts_with("font/")) Write(corpus / "layouts" / seed, text);
        // Chosen by how the text opens and not by folder, so a file that starts with an XML
        // declaration is passed over.
        if ((text.starts_with("<sheet") || text.starts_with("<particles")) && text.size() < kLargestLayout)
            Write(corpus / "sheets" / seed, text);
    }
}

}  // namespace

// Plays each script through a client, replays its requests to a fresh session, and writes both
// directions as streams. The pack's files come last and do not depend on the scripts.
int main(int argc, char** argv) {
    if (argc < 2) {
        fmt::print(stderr, "usage: fuzz-seeds CORPUS_FOLDER SCRIPT...\n");
        return 2;
    }
    base::SetLogLevel(base::LogLevel::Muted);
    const fs::path corpus = argv[1];
    std::map<int32_t, base::NetData> eachType;
    for (int arg = 2; arg < argc; ++arg) {
        const fs::path script = argv[arg];
        const std::string name = script.stem().string();
        const launch::Options options = OptionsOf(script);
        // A road on a pack of its own plays what the shipped pack's roads play.
        if (options.m_content != base::DefaultContentDir()) continue;
        const std::vector<base::NetData> requests = RequestsOf(script, options);
        const std::vector<base::NetData> answers = AnswersTo(requests, options);
        WriteStreams(corpus / "requests", name, requests);
        WriteStreams(corpus / "client", name, answers);
        // emplace keeps the first payload of a type. Answers go in before requests, so within a
        // script an answer wins where both use one type number.
        for (const base::NetData& payload : answers) eachType.emplace(fuzz::TypeOf(payload), payload);
        for (const base::NetData& payload : requests) eachType.emplace(fuzz::TypeOf(payload), payload);
        if (arg == 2 && !answers.empty()) {
            // The first script's first stream, read in pieces of each size.
            std::string stream;
            // The same frames as the first file this script gets under "client".
            for (size_t at = 0; at < std::min(answers.size(), kEachInput); ++at) stream += base::Frame(answers[at]);
            // The piece size goes in front as a single byte. The file name needs the int cast, or
            // it would hold the raw character instead of "3" or "15".
            for (const char chunk : {3, 15})
                Write(corpus / "frames" / fmt::format("{}-{}", name, int(chunk)), chunk + stream);
        }
    }
    // A type of 0x300 gives the file name "0300".
    for (const auto& [type, payload] : eachType)
        Write(corpus / "messages" / fmt::format("{:04x}", type), payload.Bytes());
    WritePackFiles(corpus);
    return 0;
}
