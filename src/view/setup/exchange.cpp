/*
 * Sends the typed gift code and closes at once, without waiting for an answer; an empty code
 * raises an error and leaves the popup open.
 */
#include "view/setup/exchange.h"

#include "message/gift.h"

namespace view::setup {
namespace {

constexpr int PRIORITY = -100;

}  // namespace

VExchange::VExchange() : VeiledPopup(PRIORITY) {
    On("OnSell", [this] { OnSell(); });
    On("OnCancel", [this] { Close(); });
    AddLayout("ccb/setup/exchange.ccbi");
}

void VExchange::OnSell() {
    const std::string code = m_editCode->Text();
    if (code.empty()) return PopError("礼品码不能为空！");
    SendMsg(message::MsgDoGiftReceive{.m_sCode = code});
    Close();
}

}  // namespace view::setup
