/*
 * Delivers notifications to listeners, either at once or from a queue that DispatchNotifications
 * empties. A queued notification keeps the cause that was current when it was added, and the flush
 * sets that cause again around its delivery. Listeners are tied to an owner: once it is gone they
 * are skipped, and they are erased when the list of their tag is next used. Listener keeps the
 * tokens of what it registered, so that it can stop early.
 */
#include "common/notify_dispatch.h"

#include <algorithm>
#include <utility>

#include "base/log.h"

namespace common {

void NotifyDispatch::Init() {
    base::Log("notify dispatch initialization");
}

void NotifyDispatch::AddNotification(NOTIFY_TAG tag, Params params) {
    m_queue.push_back({tag, std::move(params), m_cause});
}

void NotifyDispatch::DispatchNotification(NOTIFY_TAG tag, Params params) {
    base::Log("{0}\n_dispatchNotification {0}", static_cast<int>(tag));
    // Set before the check for listeners, so curNotifyParam changes even when the tag has none.
    m_current = std::move(params);
    if (!m_listeners.contains(tag)) return;

    base::Log("have listeners");
    // A copy, because a listener may add or remove listeners and so change the list under the
    // loop.
    const std::vector<ListenerHandle> snapshot = LiveListeners(tag);
    for (const ListenerHandle& handle : snapshot) {
        // An earlier listener of this same delivery may have ended the owner of this one.
        if (!handle.m_owner.Alive()) continue;
        base::Log("call function\ncall function with param");
        base::Protected(handle.m_call);
    }
}

void NotifyDispatch::RunUnder(CausePtr cause, const std::function<void()>& work) {
    // Put back however the work ends.
    struct Restore {
        CausePtr& m_cause;
        CausePtr m_before;
        ~Restore() { m_cause = std::move(m_before); }
    } const restore{m_cause, std::exchange(m_cause, std::move(cause))};
    work();
}

bool NotifyDispatch::DispatchNotifications() {
    const bool any = !m_queue.empty();
    while (!m_queue.empty()) {
        // Taken off the queue before delivery, since listeners may add to the queue meanwhile.
        Notification next = std::move(m_queue.front());
        m_queue.pop_front();
        // A notification added without a cause runs under null, not under the cause of whoever
        // flushes.
        RunUnder(std::move(next.m_cause), [&] { DispatchNotification(next.m_nType, std::move(next.m_Params)); });
    }
    return any;
}

ListenerToken NotifyDispatch::AddNotifyListener(NOTIFY_TAG tag, const base::Owner& owner,
                                                std::function<void()> listener) {
    base::Log("add notify listener param num:0");
    // Ids start at 1 and are not reused, so a default token, with id 0, matches no listener.
    LiveListeners(tag).push_back({++m_lastId, owner.Handle(), std::move(listener)});
    return {tag, m_lastId};
}

bool NotifyDispatch::RemoveNotifyListener(ListenerToken token) {
    const auto matches = [&](const ListenerHandle& handle) { return handle.m_id == token.m_id; };
    if (m_listeners.contains(token.m_tag) && std::erase_if(m_listeners.at(token.m_tag), matches) > 0) {
        base::Log("remove listener success");
        return true;
    }
    base::Log("remove listener failed, type:{}", static_cast<int>(token.m_tag));
    return false;
}

size_t NotifyDispatch::ListenerCount() const {
    size_t count = 0;
    for (const auto& [tag, handles] : m_listeners) {
        // Handles of dead owners can linger until their tag is next used, so they are left out
        // here.
        count += std::ranges::count_if(handles, [](const ListenerHandle& handle) { return handle.m_owner.Alive(); });
    }
    return count;
}

std::vector<NotifyDispatch::ListenerHandle>& NotifyDispatch::LiveListeners(NOTIFY_TAG tag) {
    // Creates an empty list for a new tag.
    std::vector<ListenerHandle>& handles = m_listeners[tag];
    std::erase_if(handles, [](const ListenerHandle& handle) { return !handle.m_owner.Alive(); });
    return handles;
}

ListenerToken Listener::Listen(NOTIFY_TAG tag, std::function<void()> listener) {
    return m_tokens.emplace_back(NotifyDispatch::Instance().AddNotifyListener(tag, *this, std::move(listener)));
}

void Listener::StopListening(ListenerToken token) {
    std::erase_if(m_tokens, [&](ListenerToken own) { return own.m_id == token.m_id; });
    NotifyDispatch::Instance().RemoveNotifyListener(token);
}

void Listener::StopListening() {
    for (const ListenerToken token : std::exchange(m_tokens, {}))
        NotifyDispatch::Instance().RemoveNotifyListener(token);
}

}  // namespace common
