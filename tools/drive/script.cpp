/*
 * Turns lines of text into calls on the driver. RunLine splits off the command's name, looks it up
 * in the map that the constructor and Add fill, and passes on the rest as Arguments; Run does this
 * for a whole stream and puts the place in front of an error. The commands refer to the driver and
 * the answers stream, which must outlive the script, and `include` keeps the script's own address,
 * so the script must stay where it was built.
 */
#include "drive/script.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "base/lookup.h"
#include "base/number.h"

namespace drive {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view text) {
    // In a text of blanks only, the search yields npos, which min turns into the full length. The
    // second search then yields npos too, and adding one wraps it to 0, which gives an empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

platform::Key KeyNamed(const std::string& name) {
    using enum platform::Key;
    static const std::map<std::string, platform::Key> keys = {{"backspace", Backspace}, {"return", Return}};
    const platform::Key* key = base::Find(keys, name);
    if (!key) throw Failure("the keys are backspace and return");
    return *key;
}

}  // namespace

Arguments::Arguments(std::string text) : m_text(std::move(text)) {
    std::istringstream words(m_text);
    for (std::string word; words >> word;) m_words.push_back(word);
}

const std::string& Arguments::Text() const {
    if (m_text.empty()) throw Failure("an argument is missing");
    return m_text;
}

const std::string& Arguments::Word(size_t index) const {
    if (index >= m_words.size()) throw Failure("an argument is missing");
    return m_words[index];
}

double Arguments::Number(size_t index) const {
    const std::optional<double> number = base::ParseNumber(Word(index));
    if (!number) throw Failure(fmt::format("{} is not a number", Word(index)));
    return *number;
}

int Arguments::Int(size_t index) const {
    return base::ToInt(Number(index));
}

Script::Script(Driver& driver, std::ostream& answers) {
    // Two words or more are read as a point, so "tap 100 200" goes to a place and "tap OnStart" to
    // a control.
    Add("tap", [&](const Arguments& with) { with.Count() > 1 ? driver.Tap(with.Point(0)) : driver.Tap(with.Text()); });
    Add("lead", [&](const Arguments& with) { driver.Lead(with.Text()); });
    Add("drag", [&](const Arguments& with) { driver.Drag(with.Point(0), with.Point(2)); });
    Add("hold", [&](const Arguments& with) { driver.Hold(with.Point(0), with.Point(2)); });
    Add("type", [&](const Arguments& with) { driver.Type(with.Text()); });
    Add("key", [&](const Arguments& with) { driver.Press(KeyNamed(with.Text())); });
    Add("expect", [&](const Arguments& with) { driver.Expect(with.Text()); });
    Add("expect-not", [&](const Arguments& with) { driver.ExpectNot(with.Text()); });
    Add("wait", [&](const Arguments& with) { driver.Wait(with.Text()); });
    Add("step", [&](const Arguments& with) { driver.Step(with.Int(0)); });
    Add("shot", [&](const Arguments& with) { driver.Shot(with.Text()); });
    Add("tree", [&](const Arguments&) { answers << driver.Tree() << std::flush; });
    Add("texts", [&](const Arguments&) {
        for (const std::string& text : driver.Texts()) answers << text << '\n';
        answers.flush();
    });
    Add("include", [this](const Arguments& with) {
        const std::filesystem::path file = m_folder / with.Text();
        std::ifstream lines(file);
        // Some platforms let a stream open a directory, hence the second test.
        if (!lines || std::filesystem::is_directory(file)) throw Failure(file.string() + " cannot be read");
        Run(lines, file.string());
    });
    for (const bool background : {true, false}) {
        // `background` is copied, as the loop variable is gone by the time the command runs.
        Add(background ? "background" : "foreground", [&driver, background](const Arguments&) {
            platform::Engine::Current().SetInBackground(background);
            driver.Step();
        });
    }
}

void Script::RunLine(std::string_view line) {
    line = Trim(line);
    if (line.empty() || line.starts_with('#')) return;
    // Without a blank the search gives npos, and the whole line is the name.
    const std::string name(line.substr(0, line.find_first_of(kBlanks)));
    const Command* command = base::Find(m_commands, name);
    if (!command) throw Failure("there is no such command");
    (*command)(Arguments(std::string(Trim(line.substr(name.size())))));
}

void Script::Run(std::istream& lines, std::string_view name) {
    // The name "play/a.txt" makes "play" the folder for includes. An include runs this method
    // again, so the outer folder is put back on both ways out.
    const std::filesystem::path outer = std::exchange(m_folder, std::filesystem::path(name).parent_path());
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        try {
            RunLine(line);
        } catch (const std::exception& error) {
            m_folder = outer;
            // An error in an included file gathers one prefix per level, as in "a.txt:3: include
            // b.txt: b.txt:5: ...".
            throw Failure(fmt::format("{}:{}: {}: {}", name, number, Trim(line), error.what()));
        }
    }
    m_folder = outer;
}

}  // namespace drive
