// The veteran at the smithy, with the stand-in at hand to forge what a test needs.
#pragma once

#include "harness/game.h"
#include "model/item/item_manager.h"
#include "server/features/items.h"
#include "server/features/rangers.h"
#include "server/stand_in.h"
#include "view/core/view.h"

namespace view::smithy {

class SmithyTest : public testing::Test {
protected:
    explicit SmithyTest(server::Profile profile = test::VETERAN) : m_game(profile) {
        m_game.Login();
        m_game.GoHome();
    }

    // A new item of the stand-in, with that many stars or levels; `wearer` is a hero's number.
    int64_t Forge(int32_t tmplId, int32_t grade = -1, int32_t wearer = 0) {
        int64_t id = 0;
        m_game.GetStandIn().EditPlayers([&](server::Player& player) {
            auto& items = player.Get<server::Items>();
            id = items.Add(tmplId);
            items.Change(id, [&](server::OwnedItem& item) {
                if (grade >= 0) item.m_grade = grade;
                if (wearer) item.m_wearer = player.Get<server::Rangers>().IdOfHero(wearer);
            });
        });
        m_game.Step(3);
        return id;
    }

    void Open(NOTIFY_TAG tag, Params params = {}) {
        NotifyDispatch::Instance().AddNotification(tag, std::move(params));
        m_game.Step(2);
    }

    template <typename T = Node>
    static std::shared_ptr<T> Part(std::string_view name) {
        std::shared_ptr<T> found = CurScene().Find<T>(name);
        base::Require(found, "node");
        return found;
    }
    static std::string Text(std::string_view label) { return test::Game::TextOf(label); }
    // Every shown node of that name on the screen, from left to right.
    static std::vector<Node*> AllNamed(std::string_view name) {
        std::vector<Node*> found;
        CurLayer().Visit([&](Node& node) {
            if (node.Name() == name && node.IsShown()) found.push_back(&node);
        });
        std::ranges::sort(found, {}, [](const Node* node) { return node->WorldBox().x; });
        return found;
    }
    void TapOn(const Node& node) {
        m_game.Tap(node.WorldBox().Centre());
        m_game.Step();
    }
    // Whatever covers the screen goes with a touch at its foot.
    void TapAside() {
        m_game.Tap(Point{480, 4});
        m_game.Step();
    }
    template <typename T>
    static std::shared_ptr<const T> Item(int64_t id) {
        return FindModel<ItemManager>().GetItem<T>(id);
    }

    test::Game m_game;
};

}  // namespace view::smithy
