/*
 * Keeps one player's features in step with their save file and runs logins, served requests and
 * edits as transactions: catch up, change, settle, save, and only then hand over the payloads.
 * Features add their handlers and pushes through the player and are saved together as one text.
 * That text is also the undo copy: a failure reads it back into the features and returns the world
 * to its own last save.
 */
#include "server/core/player.h"

#include "base/file.h"
#include "base/log.h"
#include "base/script_error.h"
#include "server/core/feature.h"

namespace server {

using message::MSG_TAG;

base::NetData BareReply(MSG_TAG type, Result result) {
    message::AckMsgBase reply;
    reply.m_nType = type;
    reply.m_nResult = result.m_code;
    return message::Encode(reply);
}

// Call it only inside a catch block, as the bare throw rethrows the current exception to sort it
// by type. Refusal has no base class, so the std::exception branch would not catch it.
base::NetData ReplyToFailure(MSG_TAG type) {
    try {
        throw;
    } catch (const Refusal& refusal) {
        return refusal.m_reply.value_or(BareReply(type, refusal.m_result));
    } catch (const base::ShortMessage&) {
        return BareReply(type, BAD_REQUEST);
    } catch (const std::exception& error) {
        base::LogError("stand-in: request 0x{:X} failed: {}", static_cast<int32_t>(type), error.what());
        return BareReply(type, SERVER_FAULT);
    }
}

Player::Player(World& world, const FeatureTable& table, int64_t id)
    : m_world(world), m_id(id), m_file(world.Options().m_data / "players" / fmt::format("{}.json", id)) {
    // Built before loading, since constructors route the requests. While they run, Find reaches
    // only the features higher in the table.
    for (const FeatureRow& row : table) m_features.push_back({row, row.m_make(*this)});
    try {
        // Only features missing from the save are created, so an existing player gains a new
        // feature without losing the rest.
        for (Feature* unsaved : Load()) unsaved->Create(m_world.Options().m_profile);
        Commit();
    } catch (...) {
        m_world.Restore();
        throw;
    }
}

Player::~Player() = default;

Payloads Player::Login() {
    return Transact([this] {
        m_beforeReply.clear();
        for (const Entry& entry : m_features) entry.m_feature->PushLogin();
        // Replaces whatever was queued for after the reply, so the login reply follows the login
        // pushes.
        m_afterReply = {BareReply(MSG_TAG::PLAYER_LOGIN)};
    });
}

Payloads Player::Serve(MSG_TAG type, base::NetData& request) {
    try {
        const auto handler = m_handlers.find(type);
        Check(handler != m_handlers.end(), NOT_SERVED);
        // The handler runs before its reply is appended, which puts its own pushes in front of the
        // reply.
        return Transact([&] { m_beforeReply.push_back(handler->second(request)); });
    } catch (...) {
        return {ReplyToFailure(type)};
    }
}

Payloads Player::Edit(const std::function<void(Player&)>& edit) {
    return Transact([&] { edit(*this); });
}

void Player::Route(MSG_TAG type, Handler handler) {
    if (!m_handlers.emplace(type, std::move(handler)).second) {
        base::Raise("two features serve request 0x{:X}", static_cast<int32_t>(type));
    }
}

std::vector<MSG_TAG> Player::ServedTypes() const {
    std::vector<MSG_TAG> types;
    for (const auto& [type, handler] : m_handlers) types.push_back(type);
    return types;
}

Feature& Player::Find(std::type_index type) const {
    for (const Entry& entry : m_features) {
        // Only the exact type matches, which makes the static_cast in Get correct.
        if (entry.m_row.m_type == type) return *entry.m_feature;
    }
    base::Raise("{} is not in the feature table", type.name());
}

void Player::VisitFeatures(Archive& save) {
    for (const Entry& entry : m_features) save(entry.m_row.m_saveName, *entry.m_feature);
}

// Gives the features that the save does not have.
std::vector<Feature*> Player::Load() {
    std::vector<Feature*> unsaved;
    const bool exists = std::filesystem::exists(m_file);
    if (exists) m_saved = base::ReadFile(m_file).value_or("");
    try {
        // A new player reads as an empty object, so every feature counts as unsaved and gets its
        // Create.
        Archive::Read(exists ? m_saved : "{}", [&](Archive& save) {
            for (const Entry& entry : m_features) {
                if (!save.Has(entry.m_row.m_saveName)) unsaved.push_back(entry.m_feature.get());
            }
            VisitFeatures(save);
        });
    } catch (const std::exception& error) {
        base::LogError("{}: cannot be read: {}", m_file.string(), error.what());
        // Thrown before the constructor reaches Commit, so the file is not overwritten.
        Refuse(SAVE_UNREADABLE);
    }
    return unsaved;
}

void Player::Save() {
    std::string text = Archive::Write([this](Archive& save) { VisitFeatures(save); });
    if (text == m_saved) return;
    base::WriteFileAtomically(m_file, text);
    // Updated only after the write succeeded, so a failed write leaves the old text to return to.
    m_saved = std::move(text);
}

// Two files, one change: when the player's save fails, the world's goes back too.
void Player::Commit() {
    // Settle comes before both saves because it may still change state or refuse.
    for (const Entry& entry : m_features) entry.m_feature->Settle();
    std::string worldBefore = m_world.Save();
    try {
        Save();
    } catch (...) {
        m_world.Revert(std::move(worldBefore));
        throw;
    }
    // Last, so that touched players are told only of changes that both files hold.
    m_world.Confirm();
}

Payloads Player::Transact(const std::function<void()>& change) {
    m_beforeReply.clear();
    m_afterReply.clear();
    try {
        // Part of the transaction: a refusal also undoes this catch-up, and the next transaction
        // applies the time again.
        for (const Entry& entry : m_features) entry.m_feature->CatchUp();
        change();
        Commit();
    } catch (...) {
        m_world.Restore();
        Archive::Read(m_saved, [this](Archive& save) { VisitFeatures(save); });
        throw;
    }
    // Pushes A and B, reply R and a late push C leave as A, B, R, C.
    Payloads payloads = std::move(m_beforeReply);
    payloads.insert(payloads.end(), m_afterReply.begin(), m_afterReply.end());
    return payloads;
}

}  // namespace server
