// The two pages that are a picture and a link: one opens a web page, the other another screen of the game.
#pragma once

#include "rules/activity/activity_templates.h"
#include "view/core/view.h"

namespace view::activity {

// The link opens in the browser; the download link also completes the guide that points at it.
class VCommon : public Widget {
public:
    VCommon(const rules::ActivityTmpl& tmpl, int index);

private:
    void OnOpenUrl();

    rules::ActivityTmpl m_tmpl;

    OUTLET(Node, m_menuUrl);
};

// The link is a notification tag and its parameters, separated by commas; coming back leads to this tab.
class VGonode : public Widget {
public:
    VGonode(const rules::ActivityTmpl& tmpl, int index);

private:
    void OnOpenUrl();

    rules::ActivityTmpl m_tmpl;
    int m_nIndex;

    OUTLET(Node, m_menuUrl);
};

// The numbers of a link, in order: pieces that are not numbers are left out.
std::vector<int64_t> LinkNumbers(std::string_view link);

}  // namespace view::activity
