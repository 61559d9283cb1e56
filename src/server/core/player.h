// One player's features, and the transaction that every request is: change, save, and only then answer.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "message/msg_base.h"
#include "server/core/feature_table.h"
#include "server/core/result.h"
#include "server/core/world.h"

namespace server {

class Archive;

using Payloads = std::vector<base::NetData>;

// A reply that is its header alone.
base::NetData BareReply(message::MSG_TAG type, Result result = {0});

class Player {
public:
    using Handler = std::function<base::NetData(base::NetData& request)>;

    // Loads the player, or creates them. Refuses when the save cannot be read, and leaves it alone.
    Player(World& world, const FeatureTable& table, int64_t id);
    ~Player();

    // Each gives what is to be sent, in order. Only Serve turns a failure into an answer; the others throw it.
    Payloads Login();
    Payloads Serve(message::MSG_TAG type, base::NetData& request);
    Payloads Edit(const std::function<void(Player&)>& edit);

    template <typename T>
    T& Get() const {
        return static_cast<T&>(Find(typeid(T)));
    }

    void Push(const auto& push) { m_beforeReply.push_back(message::Encode(push)); }
    void PushAfterReply(const auto& push) { m_afterReply.push_back(message::Encode(push)); }
    void Route(message::MSG_TAG type, Handler handler);
    std::vector<message::MSG_TAG> ServedTypes() const;

    int64_t Id() const { return m_id; }
    World& GetWorld() const { return m_world; }

private:
    struct Entry {
        FeatureRow m_row;
        std::unique_ptr<Feature> m_feature;
    };

    Feature& Find(std::type_index type) const;
    void VisitFeatures(Archive& save);
    std::vector<Feature*> Load();
    void Save();
    void Commit();
    Payloads Transact(const std::function<void()>& change);

    World& m_world;
    int64_t m_id;
    std::filesystem::path m_file;
    std::string m_saved;  // the file's text, to which a failed request returns
    std::map<message::MSG_TAG, Handler> m_handlers;
    std::vector<Entry> m_features;
    Payloads m_beforeReply;
    Payloads m_afterReply;
};

// The answer to the exception that is being handled.
base::NetData ReplyToFailure(message::MSG_TAG type);

}  // namespace server
