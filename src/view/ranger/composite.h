// The page about a ranger not yet owned: who it is, how many of its souls are held, and where to get or spend them.
#pragma once

#include "platform/scene/progress_bar.h"
#include "rules/upgrade/upgrade_templates.h"
#include "view/core/widget.h"

namespace view::ranger {

class VComposite : public Widget {
public:
    // The filter goes into its return entry.
    explicit VComposite(int32_t filter);

    void UpdateInfo(const rules::ComposeRangerTmpl& compose);

private:
    void OnQuelle() const;
    void OnAustausch() const;

    const rules::ComposeRangerTmpl* m_compose = nullptr;
    int32_t m_filter;
    std::shared_ptr<ProgressBar> m_bar;
    OUTLET(Label, m_desc);
    OUTLET(Sprite, m_itemicon);
    OUTLET(Label, m_proportion);
    OUTLET(Node, m_progressbar);
    OUTLET(Node, m_dot);
    OUTLET(Node, m_quelle);
    OUTLET(Node, m_austausch);
};

}  // namespace view::ranger
