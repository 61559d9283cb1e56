/*
 * Opens what an activity's link points to: a web address for one page, a screen of the game for
 * the other. Both keep their own copy of the template and hide the button when it has no link. The
 * in-game link is text that LinkNumbers turns into a notification tag and its parameters, which
 * are then sent through the dispatcher.
 */
#include "view/activity/link_pages.h"

#include <charconv>

#include "model/activity/activity_manager.h"
#include "model/core/config_manager.h"
#include "model/guide/guide_base.h"
#include "platform/service/link.h"

namespace view::activity {
namespace {

// Guide 106 is complete once the player opens the download link.
constexpr int32_t DOWNLOAD_GUIDE = 106;

}  // namespace

std::vector<int64_t> LinkNumbers(std::string_view link) {
    std::vector<int64_t> numbers;
    size_t start = 0;
    while (start <= link.size()) {
        // With no comma left, find gives npos and the minimum makes the piece end with the text;
        // start then passes the size and the loop stops.
        const size_t comma = std::min(link.find(',', start), link.size());
        const std::string_view piece = link.substr(start, comma - start);
        int64_t number = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), number);
        // The whole piece must be a number that fits: "12,,7a,5" gives 12 and 5, since 7a is read
        // only in part.
        if (error == std::errc() && end == piece.data() + piece.size() && !piece.empty()) numbers.push_back(number);
        start = comma + 1;
    }
    return numbers;
}

VCommon::VCommon(const rules::ActivityTmpl& tmpl, int) : m_tmpl(tmpl) {
    On("OnOpenUrl", [this] { OnOpenUrl(); });
    AddLayout("ccb/activity/page/commonactivity.ccbi");
    m_menuUrl->SetVisible(m_tmpl.m_sUrl.has_value());
}

void VCommon::OnOpenUrl() {
    if (!m_tmpl.m_sUrl) return;
    auto& activities = FindModel<ActivityManager>();
    const std::optional<std::string> download = FindModel<ConfigManager>().GetOption("downloadlink");
    // An unset or empty download link matches nothing, and clearing m_bIsFirst keeps a second
    // press from completing the guide again.
    if (download && !download->empty() && *m_tmpl.m_sUrl == *download && activities.m_bIsFirst) {
        activities.m_bIsFirst = false;
        GuideBase::Complete(DOWNLOAD_GUIDE);
    }
    if (!platform::OpenLink(*m_tmpl.m_sUrl)) PopError(GetDesc("无法打开这个链接"));
}

VGonode::VGonode(const rules::ActivityTmpl& tmpl, int index) : m_tmpl(tmpl), m_nIndex(index) {
    On("OnOpenUrl", [this] { OnOpenUrl(); });
    AddLayout("ccb/activity/page/gonode.ccbi");
    m_menuUrl->SetVisible(m_tmpl.m_sUrl.has_value());
}

void VGonode::OnOpenUrl() {
    if (!m_tmpl.m_sUrl) return;
    const std::vector<int64_t> numbers = LinkNumbers(*m_tmpl.m_sUrl);
    AddReturnView(NOTIFY_TAG::ACTIVITY_MAINVIEW_OPEN, m_nIndex);
    if (numbers.empty()) return;
    Params params;
    // The first number is the tag, so the parameters start at the second: "20,3,1" sends tag 20
    // with 3 and 1.
    for (size_t i = 1; i < numbers.size(); ++i) params.Append(numbers[i]);
    NotifyDispatch::Instance().AddNotification(static_cast<NOTIFY_TAG>(numbers[0]), std::move(params));
}

}  // namespace view::activity
