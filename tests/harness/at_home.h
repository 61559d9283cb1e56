// A game that has logged in and stands on the main screen.
#pragma once

#include "harness/game.h"
#include "model/player/player_manager.h"
#include "view/core/view.h"

namespace test {

// The constructor logs in before it goes home, because GoHome acts on the screen that the login
// leads to.
struct AtHome : Game {
    explicit AtHome(launch::Options options = {}) : Game(std::move(options)) {
        Login();
        GoHome();
    }

    template <typename T = platform::Node>
    static T& Named(std::string_view name) {
        return base::Require(view::CurScene().Find<T>(name), "node");
    }

    void Reopen() { Open(common::NOTIFY_TAG::PLAYER_MAINMENU_OPEN); }

    void PushRecord(const std::function<void(rules::PlayerInfo&)>& change) {
        // A copy, so the change reaches the client's own record only through the message received
        // below.
        rules::PlayerInfo info = model::FindModel<model::PlayerManager>().Info();
        change(info);
        Receive(message::MsgAckPlayerBriefInfo{.m_BriefInfo = info});
    }

    // It comes home again afterwards.
    void ExpectLeadsTo(std::string_view control, common::NOTIFY_TAG tag) {
        SCOPED_TRACE(control);
        // Listening has to start before the tap, or the opening would be missed.
        const auto& openings = Record(tag);
        Tap(control);
        Step(3);
        EXPECT_EQ(openings.size(), 1U);
        EXPECT_EQ(base::Require(view::Views().GetReturnView(), "way back").openType,
                  common::NOTIFY_TAG::PLAYER_MAINMENU_OPEN);
        // Goes back by the way just checked, then leaves 40 frames for the main screen to return.
        view::Views().OpenReturnView();
        Step(40);
    }

    void ExpectShut(std::string_view control, std::string_view toast = "该系统尚未开启，敬请期待") {
        SCOPED_TRACE(control);
        Tap(control);
        Step(10);
        Expect(toast);
        EXPECT_EQ(view::Views().GetReturnView(), nullptr);
        // Waits the toast out, so that a later check for the same text cannot be met by this one.
        WaitUntil([&] { return !Shows(toast); }, "the toast to go");
    }
};

}  // namespace test
