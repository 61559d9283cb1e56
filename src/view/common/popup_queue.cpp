#include "view/common/popup_queue.h"

#include "view/core/view_manager.h"

namespace view {
namespace {

constexpr int kShownTag = 1;

}  // namespace

VPopupBase::VPopupBase() {
    On("OnClose", [this] { OnClose(); });
    SetCascadeOpacity(true);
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
    SetUpdate([this](double) { Callback(); });
}

void PopupQueue::Push(std::shared_ptr<VPopupBase> popup) {
    if (const auto queue = OnScene()) queue->m_tPlayQueue.push_back(std::move(popup));
}

void PopupQueue::Start() {
    if (const auto queue = OnScene()) queue->m_bFinish = false;
}

void PopupQueue::Finish() {
    if (const auto queue = OnScene()) queue->m_bFinish = true;
}

void PopupQueue::Play() {
    if (const auto queue = OnScene()) queue->m_bPlaying = true;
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
    if (!m_bPlaying || !m_bFinish) return;
    SetVisible(!m_tPlayQueue.empty());
    if (m_tPlayQueue.empty()) return;

    const std::shared_ptr<VPopupBase> next = std::move(m_tPlayQueue.front());
    m_tPlayQueue.pop_front();
    RemoveChildByTag(kShownTag);
    AddChild(next, 0, kShownTag);
    next->OnOpen();
}

}  // namespace view
