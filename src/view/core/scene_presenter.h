// What managers ask to be shown, shown.
#pragma once

#include "view/common/queued_popups.h"
#include "view/core/view.h"

namespace view {

// A dialog is shown while it is on the scene; it is answered by taking itself away.
class DialogOnScene final : public ShownDialog {
public:
    // Keeps just a weak reference, so this handle alone does not hold the dialog in memory.
    explicit DialogOnScene(const NodePtr& dialog) : m_dialog(dialog) {}

    // A dialog taken off the scene may still be held elsewhere, so being alive is not enough: it
    // must also be on the scene.
    bool IsShown() const override {
        const NodePtr dialog = m_dialog.lock();
        return dialog && dialog->IsOnScene();
    }
    void Close() override {
        // The locked pointer keeps the node alive until the removal returns. A dialog already
        // destroyed is skipped.
        if (const NodePtr dialog = m_dialog.lock()) dialog->RemoveFromParent();
    }

private:
    std::weak_ptr<Node> m_dialog;
};

// Holds no state of its own: each request goes straight to a dialog, a popup queue or the view
// manager.
class ScenePresenter final : public Presenter {
public:
    void PopError(const std::string& text) override { VPopError::PopError(text); }
    std::shared_ptr<ShownDialog> PopConfirm(const std::string& text, std::function<void()> onConfirm,
                                            bool reconnect) override {
        return std::make_shared<DialogOnScene>(VConfirm::PopConfirm(text, std::move(onConfirm), reconnect));
    }
    void PopGoldConfirm(GoldQuestion question) override { VGoldconfirm(std::move(question)); }
    void StartWaiting() override { VWaiting::StartWaiting(); }
    void StopWaiting() override { VWaiting::StopWaiting(); }

    void PushRewards(const std::vector<PopupItemInfo>& rows) override { VPopupItem::PushAll(rows); }
    void PushText(const std::string& text) override { PopupQueue::Push(std::make_shared<VPopupText>(text)); }

    void AddReturnView(NOTIFY_TAG openType, Params params) override {
        Views().AddReturnView(openType, std::move(params));
    }
    void OpenReturnView() override { Views().OpenReturnView(); }
    void PopReturnView() override { Views().PopReturnView(); }
    // Empty before the first screen opens. While a new screen is being built, this is still the
    // one it will replace.
    std::string CurrentScreen() const override { return Views().m_curTag; }
};

}  // namespace view
