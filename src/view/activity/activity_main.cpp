/*
 * Fills in the three questions the base screen leaves open: which tabs to show, what number a type
 * carries, and which page a tab opens. The first two go straight to the activity manager, and the
 * last looks up the type in a table of functions that each build one kind of page.
 */
#include "view/activity/activity_main.h"

#include "model/activity/activity_manager.h"
#include "view/activity/first_served_page.h"
#include "view/activity/free_token_page.h"
#include "view/activity/invade_page.h"
#include "view/activity/link_pages.h"
#include "view/activity/sign_page.h"

namespace view::activity {
namespace {

using Type = ActivityManager::ACTIVITY_TYPE;

template <typename Page>
NodePtr Make(const rules::ActivityTmpl& tmpl, int index) {
    return std::make_shared<Page>(tmpl, index);
}

// The page of each activity type.
const std::map<int32_t, NodePtr (*)(const rules::ActivityTmpl&, int)> ACTIVITY_PAGE{
    {Type::IMAGE, Make<VCommon>},         {Type::SIGN, Make<VSignPage>},
    {Type::FREE_TOKEN, Make<VFreeToken>}, {Type::FIRSTSERVED, Make<VFirstServed>},
    {Type::INVADE, Make<VInvade>},        {Type::GONODE, Make<VGonode>},
};

}  // namespace

std::vector<rules::ActivityTmpl> VActivityMain::ShownTabs() const {
    return FindModel<ActivityManager>().ShownTabs();
}

int32_t VActivityMain::InfoNum(int32_t type) const {
    return FindModel<ActivityManager>().GetInfoNum(type);
}

// A type missing from the table is logged and gives null, on which ActivityScreen shows the
// picture with no page over it.
NodePtr VActivityMain::MakePage(const rules::ActivityTmpl& tmpl, int index) const {
    const auto* make = base::Find(ACTIVITY_PAGE, tmpl.m_nType);
    if (!make) base::Log("no page for activity type {}", tmpl.m_nType);
    return make ? (*make)(tmpl, index) : nullptr;
}

}  // namespace view::activity
