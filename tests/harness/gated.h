// The default pack with guides of a test's own, which a new player has not done, so that the systems they open are
// shut: the fixture for testing a lock.
#pragma once

#include <fmt/format.h>

#include "harness/at_home.h"
#include "support/temp_pack.h"

namespace test {

struct GuidePack : TempPack {
    // `rows` are the guide file's rows, as `<guide id="1" opentag="16"/>`.
    explicit GuidePack(std::string_view rows) {
        LinkDefaultPack();
        Write("config/guide.xml", fmt::format("<guides>{}</guides>", rows));
    }
};

// A screen whose system one unfinished guide opens: its opening toasts, and the main screen stays.
inline void ExpectShutUntilItsGuide(common::MGR_TAG system, common::NOTIFY_TAG open) {
    const GuidePack pack(fmt::format(R"(<guide id="1" opentag="{}"/>)", static_cast<int>(system)));
    AtHome game({.m_content = pack.Path(), .m_test = TUTORIAL});
    game.Open(open);
    game.Step(5);
    game.Expect("该系统尚未开启，敬请期待");
    EXPECT_EQ(game.Screen(), "VMainMenu");
}

}  // namespace test
