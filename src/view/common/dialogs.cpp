/*
 * Builds short-lived nodes from layouts and adds them to the current scene. A toast leaves when
 * its layout calls back, a dialog when it is confirmed or cancelled, and the spinner when
 * StopWaiting closes it by name. The confirming callback travels from the caller into the dialog,
 * which runs it before closing. The questions about spending use that same dialog and differ in
 * their layout and in what they fill in.
 */
#include "view/common/dialogs.h"

#include "model/currency/currency_manager.h"
#include "view/common/currency_bar.h"
#include "view/common/label_colors.h"
#include "view/core/view_manager.h"
#include "view/core/widget.h"

namespace view {
namespace {

constexpr Color kTitleStroke{127, 94, 22};

// It has no timer here: it stays until its layout calls DesSelf.
class Toast : public Widget {
public:
    explicit Toast(const std::string& text) {
        On("DesSelf", [this] { RemoveFromParent(); });
        AddLayout("ccb/common/poperror.ccbi");
        m_ErrorTTF->SetText(text);
        SetPosition(kDesignSize.Centre());
    }

private:
    OUTLET(Label, m_ErrorTTF);
};

class Dialog : public Popup {
public:
    Dialog(const std::string& layout, std::function<void()> onConfirm) : Popup(MODAL_PRIORITY) {
        On("OnConfirm", [this, onConfirm = std::move(onConfirm)] {
            // The callback runs while the dialog still stands. With an empty one, as the
            // short-gold dialog passes, confirming does the same as cancelling.
            if (onConfirm) onConfirm();
            Close();
        });
        On("OnCancel", [this] { Close(); });
        AddLayout(layout)->SetPosition(kDesignSize.Centre());
    }
};

class Spinner : public Widget {
public:
    Spinner() {
        AddLayout("ccb/common/waiting.ccbi");
        m_layerBlack->SetOpacity(0);
        // The layer takes touches from the start, although nothing shows until Start; a wait of
        // under half a second blocks input without a flicker.
        m_layerBlack->SwallowTouches(MODAL_PRIORITY);
        m_sprRotate->SetOpacity(0);
        m_sprRotate->Run(Sequence(Delay(0.5), Call([this] { Start(); }), FadeIn(0.1)));
    }

private:
    void Start() {
        if (m_layerBlack->Opacity() == 0) m_layerBlack->Run(FadeTo(0.1, 100));
        // Turns 30 degrees a frame, so twelve frames make a round; 330 + 30 wraps to 0.
        SetUpdate([this](double) { m_sprRotate->SetRotation(std::fmod(m_sprRotate->Rotation() + 30, 360)); });
    }

    OUTLET(Layer, m_layerBlack);
    OUTLET(Sprite, m_sprRotate);
};

// A trace has many long lines: it is read as on a console, over the whole screen, from the top left.
void ShowAsTrace(Dialog& dialog, Label& label) {
    constexpr double kMargin = 16;
    dialog.Member("m_panel")->SetVisible(false);
    const auto backing = std::make_shared<ColorLayer>(WithAlpha(kBlack, 215));
    // Depth -1 puts the backing behind the text and buttons; its alpha of 215 out of 255 lets a
    // little of the scene show through.
    dialog.AddChild(backing, -1);
    label.SetBox(kDesignSize);
    label.SetAlign(Align::Left);
    label.SetVerticalAlign(VerticalAlign::Top);
    label.SetPosition(kMargin, -kMargin);
    // The buttons go down to the foot of the screen, below the text.
    const NodePtr menu = dialog.Member("m_menuConfirm");
    menu->SetY(menu->Position().y - 170);
}

void ShowOnTop(NodePtr node, int tag = kNoTag, int z = ViewManager::POPUP_ZODER) {
    CurScene().AddChild(std::move(node), z, tag);
}

}  // namespace

std::string NoticeText(const std::optional<std::string>& text) {
    // Only a missing text is replaced, by a complaint in Chinese that proper characters were
    // wanted.
    std::string shown = text.value_or("给我个正常的字符不行么！！！");
    base::Log("Pop Error: {}", shown);
    return shown;
}

void VPopError::PopError(const std::optional<std::string>& text) {
    ShowOnTop(std::make_shared<Toast>(NoticeText(text)));
}

NodePtr VConfirm::PopConfirm(const std::string& text, std::function<void()> onConfirm, bool reconnect, bool debug) {
    const auto dialog = std::make_shared<Dialog>("ccb/common/confirm.ccbi", std::move(onConfirm));
    const auto label = dialog->Member<Label>("m_labelConfirm");
    label->SetText(text);
    if (reconnect) {
        dialog->Member("m_btnConfirm")->SetVisible(false);
        dialog->Member("m_btnCancel")->SetVisible(false);
        dialog->Member("m_btnReconnect")->SetVisible(true);
    }
    if (debug) ShowAsTrace(*dialog, *label);
    ShowOnTop(dialog, kNoTag, reconnect ? ViewManager::HALT_ZORDER : ViewManager::POPUP_ZODER);
    return dialog;
}

void VGoldconfirm(GoldQuestion question) {
    // Only the callback is moved out here; the other fields of the question are still read below.
    const auto dialog = std::make_shared<Dialog>("ccb/common/goldconfirm.ccbi", std::move(question.m_onConfirm));
    SetColors(*dialog->Member<Label>("m_title"), Color{241, 230, 142}, kTitleStroke, 2);
    dialog->Member<Label>("m_sum")->SetNumber(question.m_amount);
    ShowCurrencyIcon(*dialog->Member<Sprite>("m_currencySpr"), rules::CURRENCY_TYPE(question.m_currencyType));
    const auto prompt = dialog->Member<Label>("m_prompt");
    prompt->SetText(question.m_text);
    // Without a quality the prompt keeps the colours of its layout.
    if (question.m_quality) SetQualityColors(*prompt, *question.m_quality, 1);
    ShowOnTop(dialog);
}

void VGoldconinsufficient::Open() {
    const auto dialog = std::make_shared<Dialog>("ccb/common/goldconinsufficient.ccbi", nullptr);
    SetColors(*dialog->Member<Label>("m_title"), Color{241, 232, 110}, kTitleStroke, 2);
    ShowOnTop(dialog);
}

void AskToSpend(GoldQuestion question) {
    const auto currency = rules::CURRENCY_TYPE(question.m_currencyType);
    // Only gold is checked, and an exact balance is enough: with 500 gold a price of 500 is asked
    // about, while 501 opens the other dialog and drops the callback unrun.
    const bool isShort = currency == rules::CURRENCY_TYPE::GOLD &&
                         FindModel<CurrencyManager>().GetCurrency(currency) < question.m_amount;
    if (isShort) return VGoldconinsufficient::Open();
    VGoldconfirm(std::move(question));
}

void VWaiting::StartWaiting() {
    base::Log("start waiting time:{}", DeviceTime());
    const auto spinner = std::make_shared<Spinner>();
    // StopWaiting finds the spinner by this name, not by its tag.
    spinner->SetName(std::string(NAME));
    ShowOnTop(spinner, TAG);
}

void VWaiting::StopWaiting() {
    base::Log("stop waiting time:{}", DeviceTime());
    ClosePopup(NAME);
}

}  // namespace view
