/*
 * Fills a chat line's labels from a TalkInfo, cutting long names and texts, then sizes the widget
 * to the text.
 */
#include "view/talk/talk_line.h"

#include <ctime>

#include "view/common/excerpt.h"

namespace view::talk {
namespace {

constexpr double WIDTH = 340;
constexpr double HEIGHT_BESIDE_TEXT = 45;
constexpr size_t LONGEST_TEXT = 300;

// In the device's time zone; empty for a time that no calendar holds.
std::string TimeOfDay(std::time_t time) {
    std::tm local{};
    if (!localtime_r(&time, &local)) return "";
    return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}

}  // namespace

VTalkLine::VTalkLine(const rules::TalkInfo& talkInfo) {
    AddLayout("ccb/talk/talkline.ccbi");
    m_labelContent->SetText(Excerpt(talkInfo.m_sContent, LONGEST_TEXT));
    m_labelName->SetText(Excerpt(talkInfo.m_sName, LONGEST_NAME));
    m_sprVip->SetVisible(talkInfo.m_nVip > 0);
    m_labelVip->SetNumber(talkInfo.m_nVip);
    m_labelTime->SetText(TimeOfDay(talkInfo.m_nTimeStamp));

    const double textHeight = m_labelContent->ContentSize().height;
    m_nodeNameLine->SetY(m_labelContent->Position().y + textHeight);
    SetContentSize({WIDTH, textHeight + HEIGHT_BESIDE_TEXT});
}

}  // namespace view::talk
