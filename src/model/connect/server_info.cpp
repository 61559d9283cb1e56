/*
 * Converts game servers between JSON text and ServerInfo, and keeps the player's last two choices
 * as JSON in the user defaults. Lists from the web centre and stored choices both pass through
 * ReadRecord, so the same checks apply to each. Text that doesn't parse or doesn't fit comes back
 * as nothing instead of raising a JSON exception.
 */
#include "model/connect/server_info.h"

#include <nlohmann/json.hpp>

#include "base/endpoint.h"
#include "platform/service/user_defaults.h"

namespace model {

using nlohmann::json;

namespace {

constexpr const char* USERDEFAULT_SERVERINFO = "game_server_info";
constexpr const char* USERDEFAULT_SERVERINFO_TWO = "game_server_infot_two";

enum SERVER_INFO_INDEX { SERVER_ID = 1, SERVER_NAME, SERVER_IP, SERVER_PORT, SERVER_NEW };

// The port may be text or a whole number; any other type mismatch rejects the record. Fields
// beyond the fifth are ignored.
std::optional<ServerInfo> ReadRecord(const json& record) {
    if (!record.is_array() || record.size() < SERVER_NEW) return std::nullopt;
    // The enum counts from 1 and the array from 0, so SERVER_IP, which is 3, reads record[2].
    const auto at = [&record](SERVER_INFO_INDEX index) -> const json& { return record[index - 1]; };
    const json& port = at(SERVER_PORT);
    const bool isWellFormed = at(SERVER_ID).is_number_integer() && at(SERVER_NAME).is_string() &&
                              at(SERVER_IP).is_string() && (port.is_string() || port.is_number_integer()) &&
                              at(SERVER_NEW).is_number_integer();
    if (!isWellFormed) return std::nullopt;
    return ServerInfo{at(SERVER_ID), at(SERVER_NAME), at(SERVER_IP),
                      port.is_string() ? port.get<std::string>() : port.dump(), at(SERVER_NEW)};
}

}  // namespace

std::optional<ServerInfo> ServerInfo::FromJson(const std::string& text) {
    // With exceptions turned off, bad text yields a discarded value, which is no array and so
    // fails in ReadRecord.
    return ReadRecord(json::parse(text, nullptr, false));
}

std::string ServerInfo::ToJson() const {
    // A port that parses is written as a number, any other as the text it was; ReadRecord accepts
    // both.
    const auto port = base::ParsePort(m_sPort);
    return json::array({m_nID, m_sName, m_sIP, port ? json(*port) : json(m_sPort), m_nState}).dump();
}

std::optional<ServerList> ParseServerList(const std::string& text) {
    const json response = json::parse(text, nullptr, false);
    const auto items = response.find("items");
    if (items == response.end() || !items->is_array()) return std::nullopt;
    ServerList servers;
    for (const json& item : *items) {
        const auto server = ReadRecord(item);
        // One bad record voids the whole list, so callers never get a partial one.
        if (!server) return std::nullopt;
        servers.push_back(*server);
    }
    return servers;
}

std::optional<ServerInfo> ServerChoices::Last() const {
    return ServerInfo::FromJson(m_defaults.GetString(USERDEFAULT_SERVERINFO));
}

std::optional<ServerInfo> ServerChoices::Previous() const {
    return ServerInfo::FromJson(m_defaults.GetString(USERDEFAULT_SERVERINFO_TWO));
}

void ServerChoices::Remember(const ServerInfo& server) {
    // Choosing the same server again must not push it into the second slot. With 5 stored last and
    // 3 before it, remembering 7 leaves 7 and 5, while remembering 5 keeps 3 in place. The copy
    // has to come before the overwrite below.
    if (const auto last = Last(); last && last->m_nID != server.m_nID) {
        m_defaults.SetString(USERDEFAULT_SERVERINFO_TWO, m_defaults.GetString(USERDEFAULT_SERVERINFO));
    }
    m_defaults.SetString(USERDEFAULT_SERVERINFO, server.ToJson());
}

void ServerChoices::Forget() {
    m_defaults.SetString(USERDEFAULT_SERVERINFO, "");
    m_defaults.SetString(USERDEFAULT_SERVERINFO_TWO, "");
}

}  // namespace model
