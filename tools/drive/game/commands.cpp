/*
 * Ties script commands to calls on the running game, on top of those that Script already knows;
 * the lambdas hold the game and the answers stream by reference, so both must outlive the script.
 */
#include "drive/game/commands.h"

#include <ostream>

#include "drive/game/monkey.h"

namespace drive {

void AddGameCommands(Script& script, HeadlessGame& game, std::ostream& answers) {
    script.Add("login", [&](const Arguments&) { game.Login(); });
    script.Add("restart", [&](const Arguments&) { game.Restart(); });
    script.Add("cut", [&](const Arguments&) { game.Cut(); });
    // Takes the place of the script's own wait, so a screen's name will do as well as a node's.
    script.Add("wait", [&](const Arguments& with) { game.WaitFor(with.Text()); });
    script.Add("tap-until", [&](const Arguments& with) { game.TapUntil(with.Word(0), with.Point(1)); });
    // The clock jumps, for the game and the stand-in alike, without running frames.
    script.Add("skip", [&](const Arguments& with) { game.SkipTime(with.Int(0)); });
    script.Add("screen", [&](const Arguments&) { answers << game.Screen() << '\n' << std::flush; });
    // "open 7 3 4" sends tag 7 with the parameters 3 and 4, passed as doubles.
    script.Add("open", [&](const Arguments& with) {
        common::Params params;
        for (size_t index = 1; index < with.Count(); ++index) params.Append(with.Number(index));
        game.Open(static_cast<common::NOTIFY_TAG>(with.Int(0)), std::move(params));
    });
    script.Add("monkey",
               [&](const Arguments& with) { PlayMonkey(game, static_cast<uint32_t>(with.Int(0)), with.Int(1)); });
}

}  // namespace drive
