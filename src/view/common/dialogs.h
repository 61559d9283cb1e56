// The toast, the modal dialogs and the waiting spinner. All lie on the scene, above the screen and the popup queue.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "model/core/presenter.h"
#include "platform/scene/node.h"

namespace view {

// A short text that goes away by itself and blocks nothing.
namespace VPopError {
void PopError(const std::optional<std::string>& text);
}

namespace VConfirm {
// `reconnect` leaves one button, which confirms; such a dialog stops play until it is answered, and so lies above
// what a guide lays over the scene. `debug` gives the text the whole screen, for a trace.
platform::NodePtr PopConfirm(const std::string& text, std::function<void()> onConfirm = {}, bool reconnect = false,
                             bool debug = false);
}  // namespace VConfirm

void VGoldconfirm(model::GoldQuestion question);

namespace VGoldconinsufficient {
void Open();
}

// For a sale that turns short gold away itself: when the price is in gold and the player's gold is short, it says
// so and asks nothing; otherwise it asks as VGoldconfirm does. Elsewhere a price is asked about whatever the
// balance, through VGoldconfirm, and the server's refusal is the answer.
void AskToSpend(model::GoldQuestion question);

// Blocks touches at once and shows after half a second. Spinners are not counted: each stop removes the earliest.
namespace VWaiting {
inline constexpr std::string_view NAME = "VWaiting";
inline constexpr int TAG = 8080;
void StartWaiting();
void StopWaiting();
}  // namespace VWaiting

using VPopError::PopError;

// Logs the text of a toast or text popup, and stands in for a missing one.
std::string NoticeText(const std::optional<std::string>& text);

}  // namespace view
