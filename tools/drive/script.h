// Runs a driver from text, one command a line. Blank lines and those that open with "#" are skipped.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <map>

#include "drive/driver.h"

namespace drive {

// What follows a command's name. A missing or malformed argument is a Failure.
class Arguments {
public:
    explicit Arguments(std::string text);

    size_t Count() const { return m_words.size(); }
    // All of it, with its inner spaces.
    const std::string& Text() const;
    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    int Int(size_t index) const;
    platform::Point Point(size_t index) const { return {Number(index), Number(index + 1)}; }

private:
    std::string m_text;
    std::vector<std::string> m_words;
};

class Script {
public:
    using Command = std::function<void(const Arguments&)>;

    // Knows tap, lead, drag, hold, type, key, expect, expect-not, wait, step, texts, tree, shot, include, background
    // and foreground.
    Script(Driver& driver, std::ostream& answers);

    // Replaces a command of the same name.
    void Add(std::string name, Command command) { m_commands[std::move(name)] = std::move(command); }

    void RunLine(std::string_view line);
    // Stops at the first command that throws, with a Failure that reads "name:line: command: problem". An `include`
    // finds its file beside the file that `name` names.
    void Run(std::istream& lines, std::string_view name);

private:
    std::map<std::string, Command> m_commands;
    std::filesystem::path m_folder;
};

}  // namespace drive
