/*
 * Shows queued popups one at a time from a callback that runs once a frame. Push stores a popup
 * and wakes the queue, and Callback opens the front one when the queue is playing and the previous
 * popup has finished. Opening lowers m_bFinish through Start, and OnClose raises it again through
 * Finish, which lets the next frame go on.
 */
#include "view/common/popup_queue.h"

#include "view/core/view_manager.h"

namespace view {
namespace {

constexpr int kShownTag = 1;

}  // namespace

VPopupBase::VPopupBase() {
    On("OnClose", [this] { OnClose(); });
    SetCascadeOpacity(true);
    // Stays unseen until OnOpen, when its turn comes.
    SetOpacity(0);
}

void VPopupBase::OnOpen() {
    PopupQueue::Start();
    SetOpacity(255);
    Play("Default Timeline");
}

void VPopupBase::OnClose() {
    PopupQueue::Finish();
}

PopupQueue::PopupQueue() {
    SetVisible(false);
    Wake();
}

void PopupQueue::Push(std::shared_ptr<VPopupBase> popup) {
    if (const auto queue = OnScene()) {
        queue->m_tPlayQueue.push_back(std::move(popup));
        queue->Wake();
    }
}

void PopupQueue::Start() {
    if (const auto queue = OnScene()) queue->m_bFinish = false;
}

void PopupQueue::Finish() {
    if (const auto queue = OnScene()) {
        queue->m_bFinish = true;
        queue->Wake();
    }
}

void PopupQueue::Play() {
    if (const auto queue = OnScene()) {
        queue->m_bPlaying = true;
        queue->Wake();
    }
}

// The queue looks at itself in each frame only while it may have something to do, so that a still screen stays still.
void PopupQueue::Wake() {
    if (!HasUpdate()) SetUpdate([this](double) { Callback(); });
}

void PopupQueue::Pause() {
    if (const auto queue = OnScene()) {
        queue->m_bPlaying = false;
        queue->SetVisible(false);
    }
}

std::shared_ptr<PopupQueue> PopupQueue::OnScene() {
    return ViewManager::Exists() ? CurScene().ChildByTag<PopupQueue>(ViewManager::POPUP_TAG) : nullptr;
}

void PopupQueue::Callback() {
    // A paused queue, or one whose popup is still running, keeps its update and looks again in the
    // next frame.
    if (!m_bPlaying || !m_bFinish) return;
    SetVisible(!m_tPlayQueue.empty());
    // With the update cleared, a later Push has to wake the queue. The last popup remains a child
    // of the hidden layer until another replaces it.
    if (m_tPlayQueue.empty()) return ClearUpdate();

    const std::shared_ptr<VPopupBase> next = std::move(m_tPlayQueue.front());
    m_tPlayQueue.pop_front();
    // The finished popup is removed here, a step after its OnClose, and not from inside its own
    // handler.
    RemoveChildByTag(kShownTag);
    AddChild(next, 0, kShownTag);
    next->OnOpen();
}

}  // namespace view
