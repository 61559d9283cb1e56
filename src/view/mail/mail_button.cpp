/*
 * Shows a letter's title, preferring its template's, and reports taps with the position the row
 * holds then.
 */
#include "view/mail/mail_button.h"

#include "model/mail/mail_manager.h"

namespace view::mail {

VMailButton::VMailButton(int index, std::function<void(int index)> onClick) {
    On("OnClick", [this, onClick = std::move(onClick)] { onClick(m_nIndex); });
    AddLayout("ccb/mail/mailbutton.ccbi");
    UpdateInfo(index);
}

void VMailButton::UpdateInfo(int index) {
    m_nIndex = index;
    const auto& mail = FindModel<MailManager>();
    const MailInfo* letter = base::At(mail.m_tIndexMailMap, index);
    // A position without a letter keeps the old title, though the index has already changed.
    if (!letter) return;
    const MailTmpl* tmpl = mail.TemplateOf(*letter);
    const std::string& title = tmpl ? tmpl->title : letter->title;
    m_menuName->SetText(title.empty() ? GetDesc("无题") : title);
}

void VMailButton::SetEnable(bool enabled) {
    m_selectMenu->SetEnabled(enabled);
}

}  // namespace view::mail
