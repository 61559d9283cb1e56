// A player of the stand-in without sockets: the fixture for testing a feature.
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "base/file.h"
#include "server/core/feature.h"
#include "server/features/items.h"

namespace test {

class TestPlayer {
public:
    explicit TestPlayer(server::Profile profile = server::Profile::New,
                        server::FeatureTable table = server::GameFeatures(),
                        const std::filesystem::path& content = base::DefaultContentDir())
        : m_world({content, m_data.Path(), profile, 1, [this] { return m_now; }}), m_table(std::move(table)) {
        Relogin();
    }

    // Forgets all but the save, and logs in again.
    void Relogin() {
        m_player.emplace(m_world, m_table, ID);
        m_sent = m_player->Login();
    }

    // Gives the reply's result code.
    template <typename Request>
    int32_t Ask(const Request& request) {
        base::NetData payload = message::Encode(request);
        m_sent = m_player->Serve(Request::TYPE, payload);
        base::NetData reply = LastOf(Request::TYPE);
        reply.Take(sizeof(int32_t));
        return base::NetCodec::ReadData<int32_t>(reply);
    }

    // Changes the state as a request would; a change made outside is undone by the next refusal.
    void Edit(const std::function<void()>& edit) {
        m_sent = m_player->Edit([&](server::Player&) { edit(); });
    }

    // Puts items in the backpack as a request would; gives the id of their stack or piece.
    int64_t GiveItem(int32_t tmplId, int32_t amount = 1) {
        int64_t id = 0;
        Edit([&] { id = Get<server::Items>().Add(tmplId, amount); });
        return id;
    }

    template <typename Feature>
    Feature& Get() const {
        return m_player->Get<Feature>();
    }

    template <typename Section>
    Section& Shared() const {
        return m_world.Shared<Section>();
    }

    // The last message of its type that the latest login, request or edit sent.
    template <typename Message>
    Message Sent() const {
        base::NetData payload = LastOf(Message::TYPE);
        return message::Decode<Message>(payload);
    }

    // What the latest login, request or edit sent, as it went out.
    const server::Payloads& SentPayloads() const { return m_sent; }
    // A request as it arrives from the wire, however malformed.
    void ServeBytes(message::MSG_TAG type, std::string bytes) {
        base::NetData payload(std::move(bytes));
        m_sent = m_player->Serve(type, payload);
    }
    std::vector<message::MSG_TAG> ServedTypes() const { return m_player->ServedTypes(); }

    std::vector<message::MSG_TAG> SentTypes() const {
        std::vector<message::MSG_TAG> types;
        for (base::NetData payload : m_sent)
            types.push_back(message::MSG_TAG(base::NetCodec::ReadData<int32_t>(payload)));
        return types;
    }

    // What all players share, for a scene with other players in it.
    server::World& GetWorld() { return m_world; }

    std::filesystem::path SaveFile() const { return m_data.Path() / "players" / (std::to_string(ID) + ".json"); }

    static constexpr int64_t ID = 10001;
    int64_t m_now = 1'700'000'000;

private:
    base::NetData LastOf(message::MSG_TAG type) const {
        const auto types = SentTypes();
        for (size_t index = types.size(); index-- > 0;) {
            if (types[index] == type) return m_sent[index];
        }
        throw std::runtime_error(fmt::format("no message 0x{:X} was sent", static_cast<int32_t>(type)));
    }

    base::TempDir m_data;
    server::World m_world;
    server::FeatureTable m_table;
    std::optional<server::Player> m_player;
    server::Payloads m_sent;
};

}  // namespace test
