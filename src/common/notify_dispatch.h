// The event bus: managers raise notifications, and whatever is open listens.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "base/current.h"
#include "base/owner.h"
#include "common/notify_tag.h"
#include "common/params.h"

namespace common {

struct ListenerToken {
    NOTIFY_TAG m_tag{};
    uint64_t m_id = 0;
};

// What set a piece of work going, as the code that began it names it. A notification carries the cause under which it
// was raised, and its listeners run under that cause, so that whatever they raise carries it in turn, until some code
// names a cause of its own. The bus only carries causes: those who name them read them.
class Cause {
public:
    virtual ~Cause() = default;
};
using CausePtr = std::shared_ptr<const Cause>;

class NotifyDispatch : public base::Current<NotifyDispatch> {
public:
    // Start-up calls it once, before any manager exists: from then on the flush runs every frame.
    void Init();

    // Queues it for the next flush.
    void AddNotification(NOTIFY_TAG tag, Params params = {});
    // Delivers it at once, to the listeners that the tag has now: one removed meanwhile still runs.
    void DispatchNotification(NOTIFY_TAG tag, Params params = {});
    // The flush, once a frame. What a listener queues is delivered by the same flush.
    // Says whether there were any.
    bool DispatchNotifications();

    // The listener ends with its owner.
    ListenerToken AddNotifyListener(NOTIFY_TAG tag, const base::Owner& owner, std::function<void()> listener);
    bool RemoveNotifyListener(ListenerToken token);

    // Of the delivery that began last; a nested delivery replaces them for the rest of the outer one.
    const Params& curNotifyParam() const { return m_current; }

    // Runs `work` under that cause, then puts back the one before.
    void RunUnder(CausePtr cause, const std::function<void()>& work);
    // The cause of what runs now; null for none.
    const CausePtr& CurrentCause() const { return m_cause; }

    size_t ListenerCount() const;

private:
    struct Notification {
        NOTIFY_TAG m_nType;
        Params m_Params;
        CausePtr m_cause;
    };

    struct ListenerHandle {
        uint64_t m_id;
        base::OwnerHandle m_owner;
        std::function<void()> m_call;
    };

    std::vector<ListenerHandle>& LiveListeners(NOTIFY_TAG tag);

    std::deque<Notification> m_queue;
    std::map<NOTIFY_TAG, std::vector<ListenerHandle>> m_listeners;
    // Before the first delivery, one absent value.
    Params m_current{Param()};
    uint64_t m_lastId = 0;
    CausePtr m_cause;
};

template <typename... Args>
void AddNotification(NOTIFY_TAG tag, Args&&... params) {
    NotifyDispatch::Instance().AddNotification(tag, {Param(std::forward<Args>(params))...});
}

template <typename... Args>
void DispatchNotification(NOTIFY_TAG tag, Args&&... params) {
    NotifyDispatch::Instance().DispatchNotification(tag, {Param(std::forward<Args>(params))...});
}

// A copy, so that it outlasts the next delivery.
inline Params curNotifyParam() {
    return NotifyDispatch::Instance().curNotifyParam();
}

// A base class for whatever listens. Its listeners end with it, or earlier at `StopListening`.
class Listener : public virtual base::Owner {
public:
    ListenerToken Listen(NOTIFY_TAG tag, std::function<void()> listener);
    void StopListening(ListenerToken token);
    void StopListening();

private:
    std::vector<ListenerToken> m_tokens;
};

}  // namespace common
