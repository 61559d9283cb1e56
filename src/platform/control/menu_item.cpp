/*
 * Mounts the looks and the caption as children and shows one look at a time; changes of a look, of
 * the enabled state or of the press end in ShowLook. The grey stand-by for a missing disabled look
 * is made there on demand and thrown away by SetLook and SetEnabled. When a pressed look is
 * missing, Draw renders the children itself, darker and smaller.
 */
#include "platform/control/menu_item.h"

#include <algorithm>

#include "platform/graphics/canvas.h"
#include "platform/scene/copies.h"

namespace platform {
namespace {

constexpr int kLookZ = -1;
constexpr double kPressedScale = 0.95;
constexpr Color kPressedTint{200, 200, 200};

}  // namespace

MenuItem::MenuItem(NodePtr normal, NodePtr pressed, NodePtr disabled) {
    SetAnchor({0.5, 0.5});
    SetCascadeOpacity(true);
    SetCascadeTint(true);
    SetLook(Look::Normal, std::move(normal));
    SetLook(Look::Pressed, std::move(pressed));
    SetLook(Look::Disabled, std::move(disabled));
}

void MenuItem::SetLook(Look look, NodePtr node) {
    // Comes before Mount, which centres the node by the item's size.
    if (node && look == Look::Normal && ContentSize() == Size()) SetContentSize(node->ContentSize());
    Mount(m_looks[static_cast<size_t>(look)], std::move(node));
    // The grey node is a copy of the normal look and may be out of date now.
    Mount(m_grey, nullptr);
    ShowLook();
}

void MenuItem::SetPicture(Look look, std::string_view name) {
    SetLook(look, std::make_shared<Sprite>(name));
}

void MenuItem::SetContentSize(Size size) {
    Node::SetContentSize(size);
    for (const NodePtr& look : {m_looks[0], m_looks[1], m_looks[2], m_grey}) {
        if (look) look->SetPosition(size.Centre());
    }
}

void MenuItem::Mount(NodePtr& slot, NodePtr node) {
    // One node may serve as several looks.
    const NodePtr old = std::exchange(slot, std::move(node));
    // The slot already holds the new node, so this finds only the other slots that still use the
    // old one.
    if (old && std::ranges::find(m_looks, old) == m_looks.end()) RemoveChild(old);
    if (!slot) return;
    slot->SetAnchor({0.5, 0.5});
    slot->SetPosition(ContentSize().Centre());
    AddChild(slot, kLookZ);
}

void MenuItem::SetCaption(LabelPtr caption, std::optional<Color> disabledFill) {
    if (m_caption) RemoveChild(m_caption);
    AddChild(caption);
    m_caption = std::move(caption);
    m_otherFill = disabledFill;
    // A caption given to a disabled item must start in its disabled fill.
    if (!m_enabled) SwapCaptionFill();
}

void MenuItem::SetEnabled(bool enabled) {
    // Without this return, disabling twice would swap the caption's fill back to the enabled one.
    if (std::exchange(m_enabled, enabled) == enabled) return;
    Mount(m_grey, nullptr);
    SwapCaptionFill();
    ShowLook();
}

void MenuItem::SetPressed(bool pressed) {
    m_pressed = pressed;
    ShowLook();
}

void MenuItem::SwapCaptionFill() {
    // Trades the two fills, so a second call restores the first. The fill is set only along with a
    // caption, so m_caption is not null here.
    if (m_otherFill) m_caption->SetFill(*std::exchange(m_otherFill, m_caption->Style().m_fill));
}

void MenuItem::ShowLook() {
    const NodePtr& normal = GetLook(Look::Normal);
    NodePtr shown = GetLook(!m_enabled ? Look::Disabled : m_pressed ? Look::Pressed : Look::Normal);
    if (!shown && !m_enabled && normal) {
        if (!m_grey) Mount(m_grey, GreyCopy(*normal));
        // The normal look may have been scaled since the copy was made.
        m_grey->SetScaleX(normal->ScaleX());
        m_grey->SetScaleY(normal->ScaleY());
        shown = m_grey;
    }
    if (!shown) shown = normal;
    for (const NodePtr& look : m_looks) {
        // Compares nodes, not slots, so a node that serves as two looks stays visible for either.
        // The grey copy needs no hiding, as it is unmounted when it no longer applies.
        if (look) look->SetVisible(look == shown);
    }
}

void MenuItem::SetCallback(Callback callback, std::string name) {
    m_callback = std::move(callback);
    m_callbackName = std::move(name);
}

void MenuItem::SetCallback(std::function<void()> callback, std::string name) {
    // An empty function must stay an empty Callback; wrapped, it would pass the test in Activate
    // and throw when called.
    SetCallback(callback ? Callback([callback = std::move(callback)](int, MenuItem&) { callback(); }) : Callback(),
                std::move(name));
}

void MenuItem::Activate() {
    // A copy, because the callback may replace itself.
    if (const Callback callback = m_callback; callback && m_enabled) callback(Tag(), *this);
}

void MenuItem::Draw(Canvas& canvas) const {
    if (!DrawsChildren()) return;
    const Canvas::State outer = canvas.GetState();
    // Keeps the shrunken picture centred: a width of 100 gives a margin of 50 * 0.05 = 2.5 and a
    // picture 95 wide.
    const Point margin = ContentSize().Centre() * (1 - kPressedScale);
    const Transform dip = Transform::Translation(margin.x, margin.y) * Transform::Scaling(kPressedScale, kPressedScale);
    canvas.SetState({outer.transform * dip, Modulate(outer.color, kPressedTint), outer.clip});
    for (const NodePtr& child : Children()) child->Render(canvas);
    canvas.SetState(outer);
}

}  // namespace platform
