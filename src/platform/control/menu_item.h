// A button, placed by its centre. It works as a child of a Menu.
#pragma once

#include <array>

#include "platform/text/label.h"

namespace platform {

// Its looks are centred beneath its other children. Without a pressed look it darkens and dips; without a disabled
// look the normal one turns grey.
class MenuItem : public Node {
public:
    enum class Look { Normal, Pressed, Disabled };
    using Callback = std::function<void(int tag, MenuItem& item)>;

    explicit MenuItem(NodePtr normal = nullptr, NodePtr pressed = nullptr, NodePtr disabled = nullptr);

    // Null for a look that was not given.
    const NodePtr& GetLook(Look look) const { return m_looks[static_cast<size_t>(look)]; }
    // An item without a size takes that of its normal look.
    void SetLook(Look look, NodePtr node);
    // A sprite of that frame or file.
    void SetPicture(Look look, std::string_view name);
    void SetContentSize(Size size) override;

    // Null unless the button has a text.
    const LabelPtr& Caption() const { return m_caption; }
    void SetCaption(LabelPtr caption, std::optional<Color> disabledFill = std::nullopt);

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    void SetPressed(bool pressed);

    // `name` is what a layout calls the callback; the driver finds the button by it.
    void SetCallback(Callback callback, std::string name = "");
    void SetCallback(std::function<void()> callback, std::string name = "");
    const std::string& CallbackName() const { return m_callbackName; }
    void Activate();

protected:
    bool DrawsChildren() const override { return m_enabled && m_pressed && !GetLook(Look::Pressed); }
    void Draw(Canvas& canvas) const override;

private:
    void Mount(NodePtr& slot, NodePtr node);
    void ShowLook();
    void SwapCaptionFill();

    std::array<NodePtr, 3> m_looks;
    NodePtr m_grey;
    LabelPtr m_caption;
    // The caption's fill in the state, enabled or disabled, that the item is not in.
    std::optional<Color> m_otherFill;
    Callback m_callback;
    std::string m_callbackName;
    bool m_enabled = true;
    bool m_pressed = false;
};

using MenuItemPtr = std::shared_ptr<MenuItem>;

}  // namespace platform
