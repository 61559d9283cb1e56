// A ranger's square head, 104 wide and placed by its corner: the frame tells the awakening tier. It never changes.
#pragma once

#include "platform/layout/layout_owner.h"
#include "platform/scene/sprite.h"
#include "rules/ranger/ranger_tmpl.h"

namespace view::ranger {

struct HeadOptions {
    bool grey = false;
    bool stars = false;
};

class VRangerHead : public platform::Node, public platform::LayoutOwner {
public:
    // Without a template it is an empty frame.
    explicit VRangerHead(const rules::RangerTmpl* tmpl, HeadOptions options = {});

private:
    void ShowTemplate(const rules::RangerTmpl& tmpl, HeadOptions options);
    void ShowStars(int32_t count);

    OUTLET(platform::Sprite, m_boxbg);
    OUTLET(platform::Sprite, m_head);
    OUTLET(platform::Sprite, m_box);
    OUTLET(platform::Node, m_starnode);
};

// Empties the holder and gives it a new head.
void ShowHead(platform::Node& holder, const rules::RangerTmpl* tmpl, HeadOptions options = {.stars = true});

}  // namespace view::ranger
