#include "server/centre/accounts.h"

#include <algorithm>

#include "base/file.h"
#include "base/script_error.h"
#include "base/utf8.h"
#include "server/centre/secrets.h"
#include "server/core/archive.h"

namespace server {

namespace {

constexpr int64_t FIRST_ID = 10001;
constexpr size_t MAX_DEVICES = 16;
constexpr size_t MAX_NAME_BYTES = 64;

bool IsFitName(const std::string& name) {
    const auto isControl = [](unsigned char byte) { return byte < ' '; };
    return !base::IsBlankText(name) && name.size() <= MAX_NAME_BYTES &&
           base::EncodeUtf8(base::DecodeUtf8(name)) == name && std::ranges::none_of(name, isControl);
}

}  // namespace

void Accounts::Account::Saved(Archive& save) {
    save("id", m_id)("name", m_name)("password", m_passwordHash)("tickets", m_ticketHashes);
}

Accounts::Accounts(std::filesystem::path file) : m_file(std::move(file)) {
    if (!std::filesystem::exists(m_file)) return;
    try {
        Archive::Read(base::ReadFile(m_file).value_or(""), [this](Archive& save) { save("accounts", m_accounts); });
    } catch (const std::exception&) {
        // Starting afresh would hand the saved players to whoever gets their ids next.
        base::Raise("{}: cannot be read", m_file.string());
    }
}

SignIn Accounts::CreateGuest() {
    const std::lock_guard lock(m_mutex);
    return Admit(NewAccount(), NewToken());
}

SignIn Accounts::Register(const std::string& name, const std::string& password, const std::string& guestToken) {
    if (!IsFitName(name)) throw Rejection("这个用户名不能使用");
    if (password.empty()) throw Rejection("密码不能为空");
    const std::string hash = HashPassword(password);

    const std::lock_guard lock(m_mutex);
    if (FindByName(name)) throw Rejection("该用户名已被注册");
    const Account* guest = FindByTicket(Digest(guestToken));
    const bool takesOverGuest = guest && guest->m_passwordHash.empty();
    Account account = takesOverGuest ? *guest : NewAccount();
    account.m_name = name;
    account.m_passwordHash = hash;
    return Admit(account, takesOverGuest ? guestToken : NewToken());
}

SignIn Accounts::Login(const std::string& name, const std::string& password) {
    const std::lock_guard lock(m_mutex);
    const Account* account = FindByName(name);
    if (!account || !MatchesPassword(account->m_passwordHash, password)) throw Rejection("用户名或密码错误");
    return Admit(*account, NewToken());
}

SignIn Accounts::Resume(const std::string& token) const {
    const std::lock_guard lock(m_mutex);
    const Account* account = FindByTicket(Digest(token));
    if (!account) throw Rejection("登录已失效，请重新登录");
    return {account->m_id, account->m_name, account->m_passwordHash.empty(), token, Digest(token)};
}

bool Accounts::IsValidTicket(int64_t id, const std::string& ticket) const {
    const std::lock_guard lock(m_mutex);
    const Account* account = FindByTicket(ticket);
    return account && account->m_id == id;
}

Accounts::Account Accounts::NewAccount() const {
    const int64_t id = m_accounts.empty() ? FIRST_ID : m_accounts.back().m_id + 1;
    return {id, fmt::format("游客{}", id)};
}

const Accounts::Account* Accounts::FindByName(const std::string& name) const {
    const auto found = std::ranges::find_if(
        m_accounts, [&](const Account& account) { return account.m_name == name && !account.m_passwordHash.empty(); });
    return found == m_accounts.end() ? nullptr : &*found;
}

const Accounts::Account* Accounts::FindByTicket(const std::string& ticket) const {
    const std::string hash = Digest(ticket);
    const auto found = std::ranges::find_if(
        m_accounts, [&](const Account& account) { return std::ranges::count(account.m_ticketHashes, hash) > 0; });
    return found == m_accounts.end() ? nullptr : &*found;
}

SignIn Accounts::Admit(Account account, const std::string& token) {
    const std::string ticket = Digest(token);
    auto& hashes = account.m_ticketHashes;
    std::erase(hashes, Digest(ticket));
    hashes.push_back(Digest(ticket));
    if (hashes.size() > MAX_DEVICES) hashes.erase(hashes.begin());
    Store(account);
    return {account.m_id, account.m_name, account.m_passwordHash.empty(), token, ticket};
}

// Memory follows the file, so a failed save changes nothing.
void Accounts::Store(const Account& account) {
    std::vector<Account> accounts = m_accounts;
    const auto known = std::ranges::find(accounts, account.m_id, &Account::m_id);
    (known == accounts.end() ? accounts.emplace_back() : *known) = account;
    base::WriteFileAtomically(m_file, Archive::Write([&](Archive& save) { save("accounts", accounts); }));
    m_accounts = std::move(accounts);
}

}  // namespace server
