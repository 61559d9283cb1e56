/*
 * Shows the unclaimed letters beside the chosen one and requests its reward. The creation of the
 * screen, a refresh message and a tap on a row all end in FreshInfo, which settles the index,
 * copies the letter, reloads the list and draws the letter. Positions count from 1, and 0 means
 * that none is chosen.
 */
#include "view/mail/mail_main.h"

#include <algorithm>

#include "model/item/item_manager.h"
#include "model/mail/mail_manager.h"
#include "view/common/label_colors.h"
#include "view/common/reward_row.h"
#include "view/mail/mail_button.h"
#include "view/ranger/ranger_looks.h"
#include "view/smithy/detail_info.h"

namespace view::mail {
namespace {

constexpr Size kRowSize{282, 95};
constexpr double kRewardStroke = 2;
constexpr double kIconScale = 0.8;
// The speech frame around the letter's text, which keeps its width.
constexpr double kFramePadding = 25;
constexpr double kFrameLowest = 100;
constexpr double kFrameHighest = 250;

MailManager& Mail() {
    return FindModel<MailManager>();
}

int ListLength() {
    return static_cast<int>(Mail().m_tIndexMailMap.size());
}

}  // namespace

NodePtr VMailMain::create() {
    m_nIndex = 1;
    fillColor = strokeColor = kBlack;
    On("OnReceiveReward", [this] { OnReceiveReward(); });
    On("OnDetail", [this] { OnDetail(); });
    NodePtr root = LoadLayout("ccb/mail/mailmain.ccbi");

    const DataSource rows{
        .NumberOfCells = ListLength,
        .CellSize = [](int) { return kRowSize; },
        .CellAtIndex =
            [this](int index, const NodePtr& oldCell) {
                // A row that scrolled out is filled again for its new position; otherwise a new
                // one is made.
                auto row = RefillCell<VMailButton>(
                    oldCell, [index](VMailButton& button) { button.UpdateInfo(index); }, index,
                    [this](int chosen) { FreshInfo(chosen); });
                // The chosen letter's row cannot be tapped again.
                row->SetEnable(index != m_nIndex);
                return row;
            },
    };
    // Beside its placeholder, in the part that shows while there are letters.
    m_list = NewTableView::Over(*m_mailListScroll, rows);
    m_list->SetTag(1);

    // The list must exist by now, because FreshInfo reloads it.
    UpdateInfo();
    Listen(NOTIFY_TAG::MAIL_MAIN_REFRESH, [this] { UpdateInfo(); });
    return root;
}

void VMailMain::UpdateInfo() {
    const bool hasLetters = ListLength() > 0;
    m_infoNode->SetVisible(hasLetters);
    m_nothingNode->SetVisible(!hasLetters);
    // Whenever there are letters and none is chosen, the first is: also when several arrive at once.
    if (hasLetters && m_nIndex == 0) m_nIndex = 1;
    FreshInfo(m_nIndex);
}

void VMailMain::FreshInfo(int index) {
    // When letters go, the choice falls back to the last one: position 5 of 4 becomes 4, and an
    // empty list gives 0.
    m_nIndex = std::min(index, ListLength());
    const MailInfo* letter = base::At(Mail().m_tIndexMailMap, m_nIndex);
    // A copy is kept, so the shown letter does not depend on the model's list, which can change
    // before the reward is requested.
    mailInfo = letter ? std::optional(*letter) : std::nullopt;
    // The reload follows the change of index, because each row compares itself with it to decide
    // whether it can be tapped.
    m_list->Reload();
    if (mailInfo) ShowLetter(*mailInfo);
}

// Where the letter has a template, sender, text and portrait come from it; the reward always comes
// from the letter itself.
void VMailMain::ShowLetter(const MailInfo& letter) {
    const MailTmpl* tmpl = Mail().TemplateOf(letter);
    m_npcName->SetText(tmpl ? tmpl->name : letter.name);
    m_contentTTF->SetText(tmpl ? tmpl->content : letter.content);
    ranger::ShowPortrait(*m_npcSprite, tmpl ? tmpl->headId : letter.headId, rules::FRAMETYPE::NONE);

    const auto type = DROP_TYPE{letter.rewardType};
    ShowRewardIcon(*m_rewardIcon, type, letter.rewardId, kIconScale);

    const bool isItem = type == DROP_TYPE::ITEM;
    m_viewDetialMenu->SetEnabled(isItem);
    m_detailMenu->SetVisible(isItem);
    const rules::ItemTmpl* item = isItem ? FindModel<ItemManager>().GetItemTmpl(letter.rewardId) : nullptr;
    // Rewards that are not items, and items without a template, take the colours of quality 2.
    const rules::QualityColor& colors = rules::GetQualityColor(item ? item->m_nQuality : 2);
    fillColor = colors.color;
    strokeColor = colors.stroke;
    m_rewardName->SetText(RewardText(letter));
    SetColors(*m_rewardName, fillColor, strokeColor, kRewardStroke);

    // The height is measured after the new text is set, since the frame and the scroll area both
    // follow from it.
    const double textHeight = m_contentTTF->ContentSize().height;
    const Size frame = m_talkFrame->ContentSize();
    // The frame grows with the text within limits: a height of 60 gives 100, 150 gives 175 and 300
    // gives 250. Beyond that the text scrolls.
    m_talkFrame->SetContentSize({frame.width, std::clamp(textHeight + kFramePadding, kFrameLowest, kFrameHighest)});
    m_contentScroll->SetContainerSize({m_contentScroll->ContentSize().width, textHeight});
    m_contentTTF->SetPosition({0, textHeight});
    // Every letter opens at its first line, wherever the last one was scrolled to.
    m_contentScroll->SetOffset({0, m_contentScroll->MinOffset().y});
}

std::string VMailMain::RewardText(const MailInfo& letter) const {
    return fmt::format("{} * {}", DropManager::GetDropName(DROP_TYPE{letter.rewardType}, letter.rewardId).m_name,
                       letter.rewardValue);
}

void VMailMain::OnReceiveReward() {
    if (!mailInfo) return;
    MailManager& mail = Mail();
    // The reward's colours and text go into the mail model before the request, so that they are in
    // place whenever the answer comes.
    mail.m_sRewardFillColor = fillColor;
    mail.m_sRewardStroke = strokeColor;
    mail.m_sRewardDesc = RewardText(*mailInfo);
    mail.m_nItemId = mailInfo->rewardId;
    SendMsg(message::MsgDoReceiveReward{.m_nID = mailInfo->id});
}

void VMailMain::OnDetail() const {
    // The type is checked again because only for ITEM is the reward's id looked up as an item.
    if (!mailInfo || DROP_TYPE{mailInfo->rewardType} != DROP_TYPE::ITEM) return;
    smithy::VSmithyDetailInfo::Open({.itemtmpl = FindModel<ItemManager>().GetItemTmpl(mailInfo->rewardId),
                                     .num = mailInfo->rewardValue,
                                     .showtype = false});
}

}  // namespace view::mail
