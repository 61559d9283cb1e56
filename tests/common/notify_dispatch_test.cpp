/*
 * Checks the notification bus: immediate and queued delivery, the parameters that listeners read,
 * and what happens when listeners come, go or fail during a delivery. Callbacks are registered
 * through a Listener and append to a log, so that one string shows who ran and in which order.
 * Queued notifications wait until DispatchNotifications is called.
 */
#include "common/notify_dispatch.h"

#include <gmock/gmock.h>

namespace common {
namespace {

constexpr NOTIFY_TAG A = NOTIFY_TAG::ITEM_CHANGE;
constexpr NOTIFY_TAG B = NOTIFY_TAG::CURRENCY_UPDATE;

// The free functions that add and dispatch notifications name no bus, yet they reach m_bus.
// Members are destroyed in reverse order, so the bus outlives the listener.
struct Bus : testing::Test {
    std::function<void()> Note(char letter) {
        return [this, letter] { m_heard += letter; };
    }

    NotifyDispatch m_bus;
    Listener m_listener;
    std::string m_heard;
};

TEST_F(Bus, WhatIsQueuedDuringAFlushComesLastInTheSameFlush) {
    m_listener.Listen(A, [this] {
        m_heard += std::to_string(curNotifyParam().Int(1));
        // The log is "1" only during the first delivery, so B is queued once, behind the waiting A
        // with 2.
        if (m_heard == "1") AddNotification(B);
    });
    m_listener.Listen(B, Note('b'));
    AddNotification(A, 1);
    AddNotification(A, 2);
    EXPECT_EQ(m_heard, "");
    m_bus.DispatchNotifications();
    m_bus.DispatchNotifications();
    EXPECT_EQ(m_heard, "12b");
}

TEST_F(Bus, ANestedDeliveryReplacesTheParametersForLaterListeners) {
    // The inner delivery overwrites the current parameters and they are not put back, so the next
    // listener of A reads "inner".
    m_listener.Listen(A, [] { DispatchNotification(B, "inner", std::nullopt); });
    m_listener.Listen(A, [this] { m_heard = curNotifyParam().Text(1); });
    DispatchNotification(A, "outer");
    EXPECT_EQ(m_heard, "inner");
    EXPECT_EQ(curNotifyParam().Count(), 2);
    // An absent value takes a place in the count but does not read as present.
    EXPECT_FALSE(curNotifyParam().Has(2));
}

TEST_F(Bus, ARemovedListenerStillRunsInThisDeliveryButADestroyedOneDoesNot) {
    Listener removed;
    auto destroyed = std::make_unique<Listener>();
    m_listener.Listen(A, [&] {
        removed.StopListening();
        // The exchange destroys the listener before the branch is entered, and yields null in
        // later deliveries, so 'n' is added once. It is first heard in the next delivery.
        if (std::exchange(destroyed, nullptr)) m_listener.Listen(A, Note('n'));
    });
    removed.Listen(A, Note('r'));
    destroyed->Listen(A, Note('d'));
    DispatchNotification(A);
    EXPECT_EQ(m_heard, "r");
    DispatchNotification(A);
    EXPECT_EQ(m_heard, "rn");
    EXPECT_EQ(m_bus.ListenerCount(), 2U);
}

TEST_F(Bus, DuplicatesStayAndATokenRemovesOnlyItsOwn) {
    EXPECT_EQ(curNotifyParam().Count(), 1) << "one absent value before the first delivery";
    const std::function<void()> same = Note('s');
    const ListenerToken first = m_listener.Listen(A, same);
    m_listener.Listen(A, same);
    DispatchNotification(A);
    EXPECT_EQ(m_heard, "ss");
    // Removing the same token twice fails the second time, and the equal callback stays
    // registered.
    EXPECT_TRUE(m_bus.RemoveNotifyListener(first));
    EXPECT_FALSE(m_bus.RemoveNotifyListener(first));
    DispatchNotification(A);
    EXPECT_EQ(m_heard, "sss");
}

TEST_F(Bus, AFailingListenerCostsTheOthersNothing) {
    const base::ScriptErrorHandler errors([this](const base::ScriptError&) { m_heard += '!'; });
    m_listener.Listen(A, [] { base::Raise("broken"); });
    m_listener.Listen(A, Note('a'));
    AddNotification(A);
    m_bus.DispatchNotifications();
    m_bus.DispatchNotifications();
    EXPECT_EQ(m_heard, "!a");
}

TEST_F(Bus, AnUnlockDoesNotReachTheCampaignMapAsAStageNumber) {
    m_listener.Listen(NOTIFY_TAG::GUIDE_VCHAPER, Note('x'));
    DispatchNotification(NOTIFY_TAG::GUIDE_SYSTEM_OPEN, MGR_TAG::ARENA);
    EXPECT_EQ(m_heard, "");
}

TEST(Params, AValueOfAnotherKindReadsAsTheFallback) {
    // 2^60 + 1 has no exact double, so a detour through floating point would lose the 1.
    const int64_t id = (int64_t{1} << 60) + 1;
    const Params params{id, "text", std::make_shared<const std::string>("record")};
    EXPECT_EQ(params.Int64(1), id);
    EXPECT_EQ(params.Int(2, 7), 7);
    // Parameters are numbered from 1, so position 0 gives the fallback.
    EXPECT_EQ(params.Int(0, 7), 7);
    EXPECT_EQ(*params.Record<const std::string>(3), "record");
    EXPECT_EQ(params.Record<int>(3), nullptr);
}

}  // namespace
}  // namespace common
