/*
 * Feeds framed combat pushes to the tripod-battle program through the shell and checks its exit
 * status and output as one string.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "base/framing.h"
#include "message/combat.h"
#include "support/temp_pack.h"

namespace message {
namespace {

// The exit status, then everything that tripod-battle printed for a file of these bytes.
std::string RunTool(const std::string& bytes) {
    const test::TempPack folder;
    const auto output = folder.Path() / "output";
    // 2>&1 stands after the redirection to the file, so that standard error goes there too.
    const auto command =
        fmt::format("'{}' '{}' >'{}' 2>&1", (base::DefaultContentDir() / "../bin/tripod-battle").string(),
                    folder.Write("battles", bytes).string(), output.string());
    const int status = std::system(command.c_str());
    return fmt::format("{}: {}", WEXITSTATUS(status), base::ReadFile(output).value());
}

TEST(BattleTool, PrintsALineForEachPushAndNamesABadFrame) {
    MsgAckStartCombat push;
    // The keys go in as 32, 17 and are printed as 17, 32; -10 is what 60 taken from 50 leaves.
    for (const int32_t key : {0x20, 0x11}) {
        auto& unit =
            push.m_start.m_tUnitRecords.emplace_back(rules::UnitInfo{key, 1, 101, key, 50, 0, {}, {}, {{1, 1}}});
        unit.m_finalAttr.m_tValues = {50, 60};
        unit.m_finalAttr[rules::FightAttr::Accuracy] = 1000;
    }
    const auto frame = base::Frame(Encode(push));
    EXPECT_EQ(RunTool(frame + frame), "0: 1 1 3 17:-10 32:50\n1 1 3 17:-10 32:50\n");

    // A frame cut short, a push of another type, and a request that shares the start push's type
    // number 0x1400. The good frame before it makes each of them frame 2.
    for (const auto& bad :
         {frame.substr(0, 20), base::Frame(Encode(MsgAckCombatEnd{})), base::Frame(Encode(MsgDoStartCombat{}))})
        EXPECT_THAT(RunTool(frame + bad),
                    testing::AllOf(testing::StartsWith("1: "), testing::HasSubstr("battles: frame 2: ")));
}

}  // namespace
}  // namespace message
