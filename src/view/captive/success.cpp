/*
 * Presents a composed ranger with its words and its portrait in two places, and closes itself
 * before it sends the guide notifications.
 */
#include "view/captive/success.h"

#include "platform/scene/particles.h"
#include "view/ranger/ranger_looks.h"

namespace view::captive {

constexpr double FACE_SCALE = 0.61;

VSuccess::VSuccess(const rules::ComposeRangerTmpl* composed) : ResultPopup("ccb/captive/success.ccbi", {475, 320}) {
    // Registered before Introduce starts the animation, so that a callback of this name finds its
    // handler.
    On("addYanhua", [this] { m_yanhua->Add<Particles>("view/captive/yanhua.plist"); });
    if (composed && composed->rangerTmpl) Introduce(*composed->rangerTmpl, composed->success);
    Listen(NOTIFY_TAG::CAPTIVE_DELPROOMPT, [this] { Dismiss(); });
}

void VSuccess::Introduce(const rules::RangerTmpl& tmpl, const std::string& words) {
    // The colon makes the name read as the speaker of the words; the result line takes the bare
    // name.
    ranger::ShowQualityName(*m_name, tmpl.m_sName + ":", tmpl.m_nStar);
    m_desc->SetText(words);
    m_result->SetText(fmt::format("({}加入了兵团)", tmpl.m_sName));
    for (const SpritePtr& face : {m_face.Get(), m_face2.Get()})
        if (ranger::ShowPortrait(*face, tmpl.m_nHeadID, rules::FRAMETYPE::NONE)) face->SetScale(FACE_SCALE);
    Play("combatstart");
}

void VSuccess::Dismiss() {
    Close();
    AddNotification(NOTIFY_TAG::PRACTICE_PRACTICE_GUIDE);
    AddNotification(NOTIFY_TAG::GUIDE_SZ);
}

}  // namespace view::captive
