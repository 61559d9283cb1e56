// Shows popups one after another, above every screen, each for as long as its own timeline lasts.
#pragma once

#include <deque>

#include "view/core/widget.h"

namespace view {

// Its layout's "Default Timeline" is its show, and must end by calling OnClose: until then the queue waits.
class VPopupBase : public Widget {
public:
    VPopupBase();

    virtual void OnOpen();
    virtual void OnClose();
};

class PopupQueue : public Layer {
public:
    PopupQueue();

    // These act on the scene's queue, and do nothing when there is none.
    static void Push(std::shared_ptr<VPopupBase> popup);
    static void Start();
    static void Finish();
    static void Play();
    static void Pause();

private:
    static std::shared_ptr<PopupQueue> OnScene();
    void Wake();
    void Callback();

    std::deque<std::shared_ptr<VPopupBase>> m_tPlayQueue;
    bool m_bPlaying = true;
    bool m_bFinish = true;
};

}  // namespace view
