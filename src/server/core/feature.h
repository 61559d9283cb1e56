// One part of the game as the stand-in plays it, for one player: saved state, login pushes and requests.
#pragma once

#include "server/core/archive.h"
#include "server/core/player.h"
#include "server/core/result.h"

namespace server {

// A request is all or nothing: after a refusal or an exception, every feature's saved state is as before and nothing
// was pushed. So a handler may spend, grant and check in any order. All that a request changes belongs in `Saved`.
class Feature {
public:
    explicit Feature(Player& player) : m_player(player) {}
    virtual ~Feature() = default;
    Feature(const Feature&) = delete;
    Feature& operator=(const Feature&) = delete;

    virtual void Saved(Archive&) {}
    // Fills the state of a player whose save lacks this feature. Features above it in the table are already filled.
    virtual void Create(Profile) {}
    // Applies the time that has passed. Runs before the login pushes, before each request, and once a second.
    virtual void CatchUp() {}
    // The login pushes. What `Create` and `CatchUp` pushed on the way there is dropped.
    virtual void PushLogin() {}
    // Runs after every change that is to be saved, also at creation, before the saves: for what the world shows of
    // the player. A refusal here refuses the change.
    virtual void Settle() {}

protected:
    // Serves the handler's request type. It returns its reply, or nothing for a bare success. For constructors.
    template <typename Self, typename Reply, typename Request>
    void On(Reply (Self::*handler)(const Request&)) {
        On<Request>([this, handler](const Request& request) { return (static_cast<Self*>(this)->*handler)(request); });
    }

    template <typename Request, typename Handler>
    void On(Handler handler) {
        m_player.Route(Request::TYPE, [handler](base::NetData& payload) {
            const auto request = message::Decode<Request>(payload);
            if constexpr (std::is_void_v<decltype(handler(request))>) {
                handler(request);
                return BareReply(Request::TYPE);
            } else {
                static_assert(decltype(handler(request))::TYPE == Request::TYPE, "a reply has its request's type");
                return message::Encode(handler(request));
            }
        });
    }

    // Refuses with a reply that has a body.
    template <typename Reply>
    [[noreturn]] static void RefuseWith(Result result, Reply reply) {
        reply.m_nResult = result.m_code;
        throw Refusal{result, message::Encode(reply)};
    }

    // Pushes leave in order, once the player is saved, and before the reply.
    void Push(const auto& push) { m_player.Push(push); }
    void PushAfterReply(const auto& push) { m_player.PushAfterReply(push); }

    template <typename Other>
    Other& Get() const {
        return m_player.Get<Other>();
    }

    // `Table(rules::LoadRangerTemplates)`: read once, shared by all players.
    const auto& Table(auto* load) const { return m_player.GetWorld().Table(load); }

    // A section of the world that all players share, such as `Shared<Roster>()`. What a request changes there is
    // saved with the player, and undone with the player's state on a refusal.
    template <typename Part>
    Part& Shared() const {
        return m_player.GetWorld().template Shared<Part>();
    }
    // After a change in the world that concerns another player, so that they look at it again if they are online.
    void Touch(int64_t playerId) const { m_player.GetWorld().Touch(playerId); }

    int64_t PlayerId() const { return m_player.Id(); }
    // What the stand-in was started with, for what a test sets up in a new account.
    const StandInOptions& Options() const { return m_player.GetWorld().Options(); }
    int64_t Now() const { return m_player.GetWorld().Now(); }
    base::Random& Random() const { return m_player.GetWorld().Random(); }

private:
    Player& m_player;
};

}  // namespace server
