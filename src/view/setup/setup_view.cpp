/*
 * Turns the tags of the settings buttons into actions. The sound switches go through SetupManager,
 * and the visible button of each pair is then worked out anew from its state, so the screen keeps
 * no copy that could disagree.
 */
#include "view/setup/setup_view.h"

#include "platform/net/network.h"
#include "view/setup/exchange.h"

namespace view::setup {
namespace {

// OnClickTab casts a button's tag to this, so the order must follow the layout's tags: counting
// from 1, UserCentre comes out as 10, the button m_Btn10.
enum class Button { MusicOff = 1, MusicOn, EffectsOff, EffectsOn, GiftCode, Help, Site, Forum, Service, UserCentre };

}  // namespace

NodePtr VsetupView::create() {
    On("OnClickTab", [this](int tag) { OnClickTab(tag); });
    NodePtr root = LoadLayout("ccb/setup/setup.ccbi");
    ShowSwitches();
    // Registering is for guests, so any other login finds the button disabled.
    m_Btn10->SetEnabled(GetNetwork().Account().IsGuestLogin());
    return root;
}

void VsetupView::OnClickTab(int tag) {
    switch (static_cast<Button>(tag)) {
        case Button::MusicOff: return Switch(Sound::Music, false);
        case Button::MusicOn: return Switch(Sound::Music, true);
        case Button::EffectsOff: return Switch(Sound::Effects, false);
        case Button::EffectsOn: return Switch(Sound::Effects, true);
        case Button::GiftCode: return VExchange::Open();
        case Button::Help:
        case Button::Site:
        case Button::Forum: return PopError("里面啥也没有，别看了");
        case Button::Service: return base::Log("setDisplayStats");  // Frame statistics are never on show.
        case Button::UserCentre: return GetNetwork().Account().GuestRegister();
    }
}

void VsetupView::Switch(Sound sound, bool isOn) {
    SetupManager::Switch(sound, isOn);
    ShowSwitches();
}

void VsetupView::ShowSwitches() {
    m_Btn1->SetVisible(SetupManager::IsOn(Sound::Music));
    m_Btn2->SetVisible(!m_Btn1->IsVisible());
    m_Btn3->SetVisible(SetupManager::IsOn(Sound::Effects));
    m_Btn4->SetVisible(!m_Btn3->IsVisible());
}

}  // namespace view::setup
