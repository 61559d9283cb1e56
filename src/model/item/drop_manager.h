// The name, colours and icon of a reward of any kind. It keeps nothing, and an unknown type or id never fails.
#pragma once

#include "model/ranger/ranger_manager.h"
#include "rules/item/drop.h"

namespace model {

using rules::DROP_TYPE;

struct DropName {
    std::string m_name;  // Empty for a currency that has none.
    base::Color m_fill{255, 255, 255};
    base::Color m_stroke{0, 0, 0};
    bool m_bKnown = true;  // False for the stand-in name of an id without a template, or of a wrong type.
};

namespace DropManager {

DropName GetDropName(DROP_TYPE nType, int32_t nTmpl);
// A name in the fill and outline colours of a quality, 1 to 5; any other quality is white.
DropName InQualityColors(std::string name, int32_t quality);
// False when there is no icon. A ranger's is a cut of its head image, which is the frame's texture.
PortraitFrame GetDropDisFrame(DROP_TYPE nType, int32_t nTmpl);

// One row of a reward popup: the prefix, the name, "*" and the amount, in the name's colours, for the item template
// or currency type `id`. A number is written in plain decimal.
PopupItemInfo RewardRow(const DropName& name, std::string_view amount, int32_t id, std::string_view prefix = {});
PopupItemInfo RewardRow(const DropName& name, double amount, int32_t id, std::string_view prefix = {});

// The rows of a reward popup, each as "name*amount".
std::vector<PopupItemInfo> RewardRows(const rules::Drops& drops);

}  // namespace DropManager
}  // namespace model
