// A ranger's square head, 104 wide and placed by its corner: the frame tells the awakening tier. It never changes.
#pragma once

#include "rules/ranger/ranger_tmpl.h"
#include "view/core/widget.h"

namespace view::ranger {

struct HeadOptions {
    bool grey = false;
    bool stars = false;
};

class VRangerHead : public Widget {
public:
    // Without a template it is an empty frame.
    explicit VRangerHead(const rules::RangerTmpl* tmpl, HeadOptions options = {});

private:
    void ShowTemplate(const rules::RangerTmpl& tmpl, HeadOptions options);
    void ShowStars(int32_t count);

    OUTLET(Sprite, m_boxbg);
    OUTLET(Sprite, m_head);
    OUTLET(Sprite, m_box);
    OUTLET(Node, m_starnode);
};

// Empties the holder and gives it a new head.
void ShowHead(Node& holder, const rules::RangerTmpl* tmpl, HeadOptions options = {.stars = true});

}  // namespace view::ranger
