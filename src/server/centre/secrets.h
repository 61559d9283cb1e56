// Tokens and hashes, all as printable text.
#pragma once

#include <string>

namespace server {

std::string NewToken();
// For tokens, which are too long to guess.
std::string Digest(const std::string& secret);

// Slow on purpose: about 0.1 s and 64 MiB each.
std::string HashPassword(const std::string& password);
bool MatchesPassword(const std::string& hash, const std::string& password);

}  // namespace server
