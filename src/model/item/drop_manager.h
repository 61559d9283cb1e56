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
// False when there is no icon. A ranger's is a cut of its head image, which is the frame's texture.
PortraitFrame GetDropDisFrame(DROP_TYPE nType, int32_t nTmpl);

// The rows of a reward popup, each as "name*amount".
std::vector<PopupItemInfo> RewardRows(const rules::Drops& drops);

}  // namespace DropManager
}  // namespace model
