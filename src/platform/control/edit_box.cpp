/*
 * Keeps the committed text as code points with a caret index into it, and splices the input
 * method's composition in at the caret only for display. Edits, caret moves and composition
 * changes end in Refresh, which rebuilds the label, scrolls it to the caret and restarts the
 * blink. Who is editing is not stored here: IsEditing asks the engine's input who has the focus.
 */
#include "platform/control/edit_box.h"

#include "base/utf8.h"
#include "platform/engine.h"
#include "platform/graphics/canvas.h"

namespace platform {
namespace {

constexpr double kPadding = 8;
constexpr double kLineWidth = 2;
constexpr double kBlinkPeriod = 1;
constexpr int kPlaceholderOpacity = 120;

}  // namespace

EditBox::EditBox(Size size, const TextStyle& style) : m_label(Add<Label>("", style)) {
    SetAnchor({0.5, 0.5});
    SetSwallows(true);
    SetCascadeOpacity(true);
    m_label->SetAnchor({0, 0.5});
    // The label must exist by now, since this ends in Refresh, which fills and places it.
    EditBox::SetContentSize(size);
}

std::string EditBox::Text() const {
    return base::EncodeUtf8(m_text);
}

// The length limit and the digit filter apply to OnText, not here.
void EditBox::SetText(std::string_view text) {
    m_text = base::DecodeUtf8(text);
    m_caret = m_text.size();
    m_composition.clear();
    Refresh();
}

void EditBox::SetPlaceholder(std::string text) {
    m_placeholder = std::move(text);
    Refresh();
}

void EditBox::SetPassword(bool password) {
    m_password = password;
    Refresh();
}

void EditBox::SetContentSize(Size size) {
    Node::SetContentSize(size);
    Refresh();
}

bool EditBox::IsEditing() const {
    return Engine::Current().GetInput().Focused() == this;
}

void EditBox::BeginEditing() {
    if (!IsEditing()) Engine::Current().GetInput().Focus(this);
    SetTicking(true);
    Refresh();
}

void EditBox::EndEditing() {
    // Only gives up the focus; the clean-up and the ended event are in OnFocusLost.
    if (IsEditing()) Engine::Current().GetInput().Focus(nullptr);
}

bool EditBox::OnTouchBegan(const Touch& touch) {
    // Must come before the measuring below: XOf counts in Shown, where a composition would shift
    // the indices behind the caret.
    m_composition.clear();
    const double x = ToLocal(touch.position).x;
    size_t caret = 0;
    while (caret < m_text.size() && (XOf(caret) + XOf(caret + 1)) / 2 < x) ++caret;
    // The first tap continues the text; a further one places the caret.
    m_caret = IsEditing() ? caret : m_text.size();
    BeginEditing();
    return true;
}

bool EditBox::Accepts(char32_t character) const {
    // Asked for each character, so a long paste fills the room that is left: with a limit of 5 and
    // 3 characters present, the first 2 go in.
    if (m_maxLength > 0 && std::ssize(m_text) >= m_maxLength) return false;
    return m_digitsOnly ? character >= U'0' && character <= U'9' : !base::IsControl(character);
}

void EditBox::OnText(std::string_view text) {
    const size_t length = m_text.size();
    for (const char32_t character : base::DecodeUtf8(text)) {
        if (Accepts(character)) m_text.insert(m_caret++, 1, character);
    }
    m_composition.clear();
    Refresh();
    // This method only inserts, so an equal length means that nothing was accepted.
    if (m_text.size() != length) Fire(&Events::changed);
}

void EditBox::OnComposition(std::string_view text, int caret) {
    m_composition = base::DecodeUtf8(text);
    // The upper bound is applied in Caret, against the composition of that moment.
    m_compositionCaret = std::max(caret, 0);
    Refresh();
}

void EditBox::OnKey(Key key) {
    if (!m_composition.empty()) return;  // The keys are the input method's.
    switch (key) {
        case Key::Backspace:
            if (m_caret > 0) Erase(m_caret - 1);
            return;
        case Key::Delete:
            if (m_caret < m_text.size()) Erase(m_caret);
            return;
        case Key::Return: EndEditing(); return Fire(&Events::returned);
        case Key::Escape: return EndEditing();
        // The index is unsigned and would wrap round below 0.
        case Key::Left: m_caret -= m_caret > 0 ? 1 : 0; break;
        case Key::Right: m_caret = std::min(m_caret + 1, m_text.size()); break;
        case Key::Home: m_caret = 0; break;
        case Key::End: m_caret = m_text.size(); break;
    }
    Refresh();
}

// The index must be below the text's length, which both callers check. The caret belongs at the
// gap after Backspace and Delete alike.
void EditBox::Erase(size_t index) {
    m_text.erase(index, 1);
    m_caret = index;
    Refresh();
    Fire(&Events::changed);
}

void EditBox::OnFocusLost() {
    SetTicking(false);
    m_composition.clear();
    Refresh();
    Fire(&Events::ended);
}

void EditBox::OnExit() {
    // The screen that listens may be half gone by now, so it hears nothing of this.
    Events events = std::exchange(m_events, {});
    if (Engine::Exists()) EndEditing();
    // Put back so that the box can report again if it returns to a scene.
    m_events = std::move(events);
}

// Only the caret blinks, and only while editing.
bool EditBox::Tick(double seconds) {
    m_blink = std::fmod(m_blink + seconds, kBlinkPeriod);
    if (!IsEditing()) return false;
    // A box can be hidden without leaving the scene; it then stops taking keys at its next tick.
    if (!IsShown()) EndEditing();
    return true;
}

void EditBox::Fire(std::function<void()> Events::*event) const {
    // The copy keeps the function alive if the handler calls SetEvents.
    if (const std::function<void()> callback = m_events.*event) callback();
}

std::u32string EditBox::Shown() const {
    std::u32string shown = std::u32string(m_text).insert(m_caret, m_composition);
    // One dot per character, so that indices and caret positions still match.
    if (m_password) std::ranges::fill(shown, U'•');
    return shown;
}

double EditBox::XOf(size_t index) const {
    return m_label->Position().x + TextWidth(Shown().substr(0, index), m_label->Style());
}

Rect EditBox::Caret() const {
    const double height = m_label->Style().m_size;
    // With no composition the minimum is 0, so an old composition caret has no effect.
    const size_t index = m_caret + std::min(m_compositionCaret, m_composition.size());
    return {XOf(index), (ContentSize().height - height) / 2, kLineWidth, height};
}

void EditBox::Refresh() {
    const std::u32string shown = Shown();
    m_label->SetText(shown.empty() ? m_placeholder : base::EncodeUtf8(shown));
    m_label->SetOpacity(shown.empty() ? kPlaceholderOpacity : 255);
    m_label->SetPosition(kPadding, ContentSize().height / 2);
    // Caret measures from the label's position, so the line above must reset that first. In a box
    // 200 wide, a caret at 250 is 58 past the limit of 192; the label moves to -50 and the caret
    // lands on 192.
    if (IsEditing()) m_label->SetX(kPadding - std::max(0.0, Caret().x - (ContentSize().width - kPadding)));
    m_blink = 0;
}

void EditBox::Draw(Canvas& canvas) const {
    if (!IsEditing()) return;
    const Rect caret = Caret();
    const Color ink = m_label->Style().m_fill;
    if (m_blink < kBlinkPeriod / 2) canvas.Fill(caret, ink);
    if (m_composition.empty()) return;
    const double left = XOf(m_caret);
    const Rect underline{left, caret.y - kLineWidth, XOf(m_caret + m_composition.size()) - left, kLineWidth};
    canvas.Fill(Intersection(underline, ContentBox()), ink);
}

}  // namespace platform
