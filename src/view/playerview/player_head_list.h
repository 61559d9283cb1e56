// One page of the avatar picker. A hero whom the player has never had is grey; the head in use has a tick.
#pragma once

#include "rules/ranger/ranger_templates.h"
#include "view/core/widget.h"

namespace view::playerview {

class VPlayerHeadList : public Widget {
public:
    static constexpr int SLOTS = 10;

    // `closefunc` runs as soon as a head has been asked for.
    explicit VPlayerHeadList(std::function<void()> closefunc);

    void UpdateInfo(int page);

private:
    NodePtr MakeIcon(const rules::RangerModelTmpl& hero);
    void OnClick(int32_t sortId);

    std::function<void()> m_close;

    OUTLET(Node, m_headNodeList);
};

}  // namespace view::playerview
