/*
 * Reads whole files and replaces them through a temporary file that is synced and then renamed
 * over the target. Failed reads come back as an empty optional, while failed writes raise a script
 * error. It also moves unreadable files out of the way, finds the content folder and makes
 * temporary folders.
 */
#include "base/file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "base/log.h"
#include "base/script_error.h"

namespace base {
namespace {

bool WriteAndSync(const std::filesystem::path& path, std::string_view bytes) {
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0) return false;
    while (!bytes.empty()) {
        // A write may take only part of the bytes; the loop goes on with the rest, and retries
        // when a signal interrupts it.
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) break;
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    const bool synced = bytes.empty() && fsync(file) == 0;
    // close comes first in the condition, so the descriptor is closed even when the sync failed.
    return close(file) == 0 && synced;
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::error_code ignored;
    // On Linux a folder can be opened like a file, so the stream's own test would not catch it.
    if (std::filesystem::is_directory(path, ignored)) return std::nullopt;
    const std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    // Beside the target, because rename cannot cross file systems. The process number keeps two
    // running programs from sharing one temporary file.
    const std::filesystem::path temporary = fmt::format("{}.{}.tmp", path.string(), getpid());
    if (WriteAndSync(temporary, bytes) && rename(temporary.c_str(), path.c_str()) == 0) return;

    // Copied before the removal, which may change errno.
    const std::string reason = std::strerror(errno);
    std::filesystem::remove(temporary, ignored);
    Raise("{}: cannot be written: {}", path.string(), reason);
}

void SetAside(const std::filesystem::path& path) {
    std::filesystem::path aside = path.string() + ".unreadable";
    std::error_code error;
    // Tries a.json.unreadable, then a.json.unreadable2, then a.json.unreadable3, until a name is
    // free.
    for (int n = 2; std::filesystem::exists(aside, error); ++n)
        aside = fmt::format("{}.unreadable{}", path.string(), n);
    std::filesystem::rename(path, aside, error);
    if (error) Raise("{}: cannot be read or set aside: {}", path.string(), error.message());
    LogError("{}: cannot be read; kept as {}", path.string(), aside.filename().string());
}

std::filesystem::path DefaultContentDir() {
    // A program at /opt/game/bin/client gives the prefix /opt/game.
    const std::filesystem::path prefix = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    if (std::filesystem::is_directory(prefix / "content")) return prefix / "content";
    return prefix / "share/tripod/content";
}

TempDir::TempDir() {
    std::string pattern = std::filesystem::temp_directory_path() / "tripod-XXXXXX";
    // mkdtemp replaces the six X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) Raise("{}: cannot be created: {}", pattern, std::strerror(errno));
    m_path = pattern;
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace base
