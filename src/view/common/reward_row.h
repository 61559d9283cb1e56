// One reward as the screens show it: its icon, and its name in its colours, always as DropManager gives them, so that
// an item, a currency, experience and a ranger look alike wherever they are listed.
#pragma once

#include <optional>

#include "model/item/drop_manager.h"
#include "view/common/small_icon.h"

namespace view {

// The two rewards that results count up in rows of their own, and all the others, which get an icon.
enum class RewardKind { Experience, Silver, Icon };
RewardKind KindOf(model::DROP_TYPE type, int32_t id);

// The icon, scaled as the reward asks within `size`, the scale of an icon that fills its place. False, with the
// sprite left as it was, when the reward has none.
bool ShowRewardIcon(Sprite& sprite, model::DROP_TYPE type, int32_t id, double size = 1);

// What a row shows for an id without a template or a wrong type: the drop table's stand-in name, or nothing.
enum class UnknownReward { Named, Blank };

// The name in its fill and outline colours, followed by "*amount" when one is given. A blank one leaves the colours.
void ShowRewardName(Label& label, model::DROP_TYPE type, int32_t id, double strokeWidth,
                    std::optional<double> amount = {}, UnknownReward unknown = UnknownReward::Named);

// A tappable icon of the reward; the options give the rest.
std::shared_ptr<VSmallIcon> RewardIcon(Node& parent, model::DROP_TYPE type, int32_t id,
                                       VSmallIcon::Options options = {});

}  // namespace view
