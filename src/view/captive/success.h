// The popup in which a ranger composed from souls introduces itself.
#pragma once

#include "rules/upgrade/upgrade_templates.h"
#include "view/common/result_popup.h"

namespace view::captive {

class VSuccess : public ResultPopup {
public:
    // Without a record the layout keeps its own texts and stands still.
    explicit VSuccess(const rules::ComposeRangerTmpl* composed);

private:
    void Introduce(const rules::RangerTmpl& tmpl, const std::string& words);
    // Also releases the guides that wait for it.
    void Dismiss() override;

    OUTLET(Label, m_name);
    OUTLET(Label, m_desc);
    OUTLET(Label, m_result);
    OUTLET(Sprite, m_face);
    OUTLET(Sprite, m_face2);
    OUTLET(Node, m_yanhua);
};

}  // namespace view::captive
