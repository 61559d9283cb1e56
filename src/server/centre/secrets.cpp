#include "server/centre/secrets.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>
#include <stdexcept>

namespace server {

namespace {

using Bytes = std::array<unsigned char, 32>;

void StartSodium() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
}

std::string ToHex(const Bytes& bytes) {
    return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string NewToken() {
    StartSodium();
    Bytes bytes;
    randombytes_buf(bytes.data(), bytes.size());
    return ToHex(bytes);
}

std::string Digest(const std::string& secret) {
    StartSodium();
    Bytes bytes;
    crypto_generichash(bytes.data(), bytes.size(), reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                       nullptr, 0);
    return ToHex(bytes);
}

std::string HashPassword(const std::string& password) {
    StartSodium();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    if (crypto_pwhash_str(hash.data(), password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
        throw std::runtime_error("no memory for a password hash");
    }
    return hash.data();
}

bool MatchesPassword(const std::string& hash, const std::string& password) {
    StartSodium();
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace server
