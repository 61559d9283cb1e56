// The accounts, shared by the web centre's threads and the game server. Only hashes of secrets are kept.
#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace server {

class Archive;

// The centre's "no". `what()` is the text for the player.
class Rejection : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A device that has signed in holds the token. The game server sees only the ticket, which cannot be turned back.
struct SignIn {
    int64_t m_id = 0;
    std::string m_name;
    bool m_isGuest = false;
    std::string m_token;
    std::string m_ticket;
};

class Accounts {
public:
    // Raises a script error when the file exists and cannot be read.
    explicit Accounts(std::filesystem::path file);

    // These throw a Rejection.
    SignIn CreateGuest();
    SignIn Register(const std::string& name, const std::string& password, const std::string& guestToken);
    SignIn Login(const std::string& name, const std::string& password);
    SignIn Resume(const std::string& token) const;

    bool IsValidTicket(int64_t id, const std::string& ticket) const;

private:
    struct Account {
        int64_t m_id = 0;
        std::string m_name;
        std::string m_passwordHash;  // empty for a guest
        std::vector<std::string> m_ticketHashes;

        void Saved(Archive& save);
    };

    Account NewAccount() const;
    const Account* FindByName(const std::string& name) const;
    const Account* FindByTicket(const std::string& ticket) const;
    SignIn Admit(Account account, const std::string& token);
    void Store(const Account& account);

    std::filesystem::path m_file;
    mutable std::mutex m_mutex;
    std::vector<Account> m_accounts;
};

}  // namespace server
